#pragma once

#include "platform/FileWriteResult.h"

#include <QString>

// The saves of the quit sequence, which runs them in its fixed order once
// the user has confirmed. The application installs the real ones; tests
// install recording ones.
class QuitSavesLink {
public:
    // What a save wrote, and how that went.
    struct Outcome {
        QString fileName;
        FileWriteResult result;
    };

    virtual ~QuitSavesLink() = default;

    // Stops MIDI, which first writes the MIDI settings file.
    virtual Outcome stopMidi() = 0;
    // Writes the program library's store.
    virtual Outcome writeLibrary() = 0;
    // Writes the editor's copy of the user banks.
    virtual Outcome writeUserBanks() = 0;
    // Writes the editor's copy of the factory banks.
    virtual Outcome writeFactoryBanks() = 0;
    // Writes the main settings file.
    virtual Outcome writeMainSettings() = 0;
    // Takes the main window's rectangle into the preference values.
    virtual void takeWindowRectangle() = 0;
    // Writes the preferences file.
    virtual Outcome writePreferences() = 0;
    // Writes the phantom bank store, after the stores of the windows opened
    // during the run.
    virtual Outcome writePhantomBanks() = 0;

    // The generator pages' settings files, after the stores added during
    // the run; a page that loaded no settings this run writes nothing.
    virtual Outcome writeGeneticsSettings() = 0;
    virtual Outcome writeMorpherSettings() = 0;

    // Writes the X-Y pad window's pad file when the window was opened this
    // run; the last save of all.
    virtual Outcome writePadFile() = 0;
};
