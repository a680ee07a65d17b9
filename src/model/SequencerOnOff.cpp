/*
 * Keeps the sequencer's on/off state and redraws its switch on the current editor surface.
 * Switching on also holds 0 in the arpeggiator's descriptor and shows 0 in panel 19, and with send
 * the stored state goes out as an NRPN.
 */
#include "model/SequencerOnOff.h"

#include "model/DescriptorValues.h"
#include "model/EditorSurfaceLink.h"
#include "model/InstrumentHooks.h"
#include "model/ProgramImageLayout.h"

namespace Vozavor_DI1_Module {

namespace {

constexpr std::int64_t kSequencerOn = 1;
constexpr std::int64_t kArpeggiatorPanel = 19;
constexpr std::int64_t kArpeggiatorOff = 0;

} // namespace

void Set_Sequencer_OnOff(std::int64_t value, bool send)
{
    Seq_ONOFF_Value = value;
    EditorSurfaceLink& surface = EditorSurfaceLink::slot.current();
    surface.drawSequencerSwitch();
    // Only exactly 1 counts as on; 0 or any other value leaves the arpeggiator's descriptor and
    // panel as they are.
    if (value == kSequencerOn) {
        const auto arpeggiator = static_cast<std::int64_t>(ProgramImageLayout::kArpeggiatorOnByte);
        holdValue(descriptorAt(arpeggiator), kArpeggiatorOff);
        surface.showPanelValue(kArpeggiatorPanel, arpeggiator, kArpeggiatorOff);
    }
    if (send) {
        // The value goes out as given, so a value other than 0 or 1 is sent unchanged.
        InstrumentHooks::sendNrpn(kSequencerOnOffNrpn, Seq_ONOFF_Value);
    }
}

} // namespace Vozavor_DI1_Module
