/*
 * Sends All Notes Off through the control-change sender, adding each channel number 0..15 to the
 * control-change status.
 */
#include "midi/EditorChannel.h"

#include "midi/MidiSends.h"

namespace Key_Piano_Module {

namespace {

constexpr std::int64_t kAllNotesOffController = 123;
constexpr std::int64_t kChannelCount = 16;

} // namespace

void Set_Silence()
{
    for (std::int64_t channel = 0; channel < kChannelCount; ++channel)
        MIDI_Module::Send_CC(MIDI_Module::kControlChangeStatus + channel, kAllNotesOffController, 0);
}

} // namespace Key_Piano_Module
