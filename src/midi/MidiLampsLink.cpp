/*
 * Gives the lamps slot a null object whose three reports do nothing, until the main window
 * installs its lamps.
 */
#include "midi/MidiLampsLink.h"

namespace {

class DarkLamps : public MidiLampsLink {
public:
    void Trigger_IN() override { }
    void Trigger_OUT() override { }
    void Trigger_KBD() override { }
};

} // namespace

Slot<MidiLampsLink> MidiLampsLink::slot { "MidiLampsLink::slot", Hooks::setByMainWindow, Slots::nullObject<DarkLamps> };
