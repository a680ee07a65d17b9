/*
 * Maps a status byte to its message length. Program change and channel pressure take two bytes.
 * Among system statuses, 0xF1 and 0xF3 take two, 0xF2 takes three and every other takes one. All
 * remaining statuses, and any data byte below 0x80, count as three.
 */
#include "platform/midi/MidiShortMessage.h"

namespace MidiShortMessage {

namespace {

constexpr std::uint8_t kFirstStatus = 0x80;
constexpr std::uint8_t kKindMask = 0xF0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kChannelPressure = 0xD0;
constexpr std::uint8_t kSystem = 0xF0;
constexpr std::uint8_t kTimeCodeQuarterFrame = 0xF1;
constexpr std::uint8_t kSongPosition = 0xF2;
constexpr std::uint8_t kSongSelect = 0xF3;

} // namespace

std::size_t length(std::uint8_t status)
{
    if (status < kFirstStatus)
        return kLongest;
    switch (status & kKindMask) {
    case kProgramChange:
    case kChannelPressure:
        return 2;
    case kSystem:
        break;
    default:
        return kLongest;
    }
    switch (status) {
    case kTimeCodeQuarterFrame:
    case kSongSelect:
        return 2;
    case kSongPosition:
        return kLongest;
    default:
        return 1;
    }
}

} // namespace MidiShortMessage
