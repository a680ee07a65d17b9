#pragma once

#include <cstdint>

namespace Global_Module {

// The instrument's global MIDI channel parameter.
inline constexpr std::int64_t kGlobalChannelNrpn = 1026;
// 0 means all channels, 1..16 one channel.
inline constexpr std::int64_t kAllChannels = 0;
inline constexpr std::int64_t kHighestChannel = 16;

// Sends the instrument's new global channel on the editor's channel as it was
// before, then follows it with the editor's channel (channel 1 for all
// channels). A channel outside 0..16 changes nothing and sends nothing. The
// stored global values are left as they are: the next global dump brings
// them.
void SetMidiChan(std::int64_t channel);

} // namespace Global_Module
