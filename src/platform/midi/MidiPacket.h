#pragma once

#include <cstdint>
#include <vector>

// One run of MIDI bytes with its time stamp; 0 means "send at once".
struct MidiPacket {
    std::vector<std::uint8_t> data;
    std::uint64_t timeStamp = 0;
};

using MidiPacketList = std::vector<MidiPacket>;
