/*
 * Supplies do-nothing lamps as the slot's null object, so traffic reports have a target before the
 * main window installs its lamps.
 */
#include "midi/MidiActivityLamps.h"

namespace {

class DarkLamps : public MidiActivityLamps {
public:
    void Trigger_IN() override { }
    void Trigger_OUT() override { }
    void Trigger_KBD() override { }
};

} // namespace

Slot<MidiActivityLamps> MidiActivityLamps::slot { "MidiActivityLamps::slot", Hooks::setByMainWindow,
    Slots::nullObject<DarkLamps> };
