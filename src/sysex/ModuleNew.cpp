/*
 * Applies one parameter edit: chooses a value, clamps it, stores it in the edit buffer and may
 * send it as NRPN.
 */
#include "sysex/ModuleNew.h"

#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DescriptorValues.h"
#include "model/ProgramImageLayout.h"
#include "model/SequencerOnOff.h"

namespace ModuleNew {

void SendParamChange(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)
{
    // Looked up first, since the pop-up's maximum and the clamp both need it.
    const ParameterDescriptor& descriptor = Vozavor_DI1_Module::descriptorAt(byte);
    if (kind == kAskForValue) {
        // The list ends at the parameter's maximum, so every choice fits.
        value = valuePopUp(format, descriptor.Max);
        // A negative answer means the pop-up was dismissed; nothing is stored or sent.
        if (value < 0) {
            return;
        }
    }
    value = Vozavor_DI1_Module::clampToRange(descriptor, value);
    if (byte == static_cast<std::int64_t>(ProgramImageLayout::kArpeggiatorOnByte) && value > 0) {
        Vozavor_DI1_Module::Set_Sequencer_OnOff(0, false);
    }
    Declaration_Module::EVL_EDIT.SetParamChange(byte, value);
    // Skipped while received data is applied, so values that came from the instrument are not sent
    // back to it.
    if (send && !Declarations::applyingReceivedData()) {
        MIDI_Module::Send_NRPN(nrpn, value);
    }
}

} // namespace ModuleNew
