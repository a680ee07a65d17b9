#pragma once

// The three MIDI activity lamps as the transport sees them: it only reports
// traffic. The indicator on the main window installs itself; until one is
// installed, reports go nowhere. Tests install a recorder.
class MidiActivityLamps {
public:
    virtual ~MidiActivityLamps() = default;

    virtual void Trigger_IN() = 0;
    virtual void Trigger_OUT() = 0;
    virtual void Trigger_KBD() = 0;

    // The installed lamps, or lamps that show nothing.
    static MidiActivityLamps& current();
    // Installs lamps (nullptr: none) and returns the ones they replace. The
    // caller keeps ownership.
    static MidiActivityLamps* install(MidiActivityLamps* lamps);
    // Removes these lamps when they are the installed ones, so that lamps
    // going away never leave reports aimed at them.
    static void uninstall(const MidiActivityLamps* lamps);
};
