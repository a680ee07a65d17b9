/*
 * Checks the range, sends the NRPN, then moves the editor's channel.
 */
#include "midi/GlobalMidiChannel.h"

#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"

namespace Global_Module {

void SetMidiChan(std::int64_t channel)
{
    if (channel < kAllChannels || channel > kHighestChannel)
        return;
    MIDI_Module::Send_NRPN(kGlobalChannelNrpn, channel);
    // Channel 5 gives MIDI_CH 4; all channels (0) gives 0.
    Key_Piano_Module::MIDI_CH = channel == kAllChannels ? 0 : channel - 1;
}

} // namespace Global_Module
