#pragma once

#include "model/Hook.h"

// The three MIDI activity lamps as the transport sees them: it only reports
// traffic. The indicator on the main window installs itself; until one is
// installed, reports go nowhere. Tests install a recorder.
class MidiLampsLink {
public:
    virtual ~MidiLampsLink() = default;

    virtual void Trigger_IN() = 0;
    virtual void Trigger_OUT() = 0;
    virtual void Trigger_KBD() = 0;

    // The installed lamps, or lamps that show nothing. Lamps going away
    // take themselves out (clearIf), so that no report is aimed at them.
    static Slot<MidiLampsLink> slot;
};
