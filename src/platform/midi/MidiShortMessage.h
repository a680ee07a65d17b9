#pragma once

#include <cstddef>
#include <cstdint>

// How many bytes the message a status byte opens takes, SysEx aside (a
// data byte in the status place is taken as a three-byte message).
namespace MidiShortMessage {

inline constexpr std::size_t kLongest = 3;

std::size_t length(std::uint8_t status);

} // namespace MidiShortMessage
