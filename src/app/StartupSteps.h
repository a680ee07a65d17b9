#pragma once

// The start-up steps that load data, one call each: the start-up table runs
// them among the values it sets itself and the folders' wiring, each after
// what it needs; tests record the calls.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    // The four background pictures the panels cut their backgrounds from.
    // Only the main window needs them: a run may make them later, in
    // makeDeferredArtwork.
    virtual void buildBackgrounds() = 0;
    // The program library, which reads its store.
    virtual void createLibrary() = 0;
    // The undo stacks, each new and empty.
    virtual void createUndoStacks() = 0;
    // The 1024 parameter descriptors and the NRPN-to-parameter map.
    virtual void loadParameters() = 0;
    // Reads the main settings file.
    virtual void readMainSettings() = 0;
    // Reads the preferences file; raises when it exists but cannot be read.
    virtual void readPreferences() = 0;
    // The knob film strip the knob painters cut their frames from; like the
    // backgrounds, it may be made in makeDeferredArtwork.
    virtual void buildKnobFilmStrip() = 0;
    // The edit buffer, holding the initial program.
    virtual void createEditBuffer() = 0;
    // The phantom bank collection, which reads its store.
    virtual void createPhantomBanks() = 0;
    // Starts MIDI on the back end the back-end choice names; called from the
    // event loop once the main window is first painted.
    virtual void startMidi() = 0;
    // The editor's copies of the factory and then the user banks, which the
    // main window's bank page loads as the window is created.
    virtual void loadBankCopies() = 0;
    // Makes the artwork the steps above left for later, in their order; the
    // start-up calls it just before the main window is made.
    virtual void makeDeferredArtwork() { }
};
