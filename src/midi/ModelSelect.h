#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Finding out whether the synthesizer is there: the poll, which asks it for
// its global data, and the handler of the universal identity reply, which
// can also tell that it is there.
namespace ModelSelect {

// The identity reply, as this editor reads it (positions from 0).
inline constexpr std::size_t kIdentityOffset = 6;
inline constexpr std::uint8_t kSynthesizerIdentity = 0x2D;
// Main software version: high four bits major, low four bits minor.
inline constexpr std::size_t kMainVersionOffset = 10;
inline constexpr std::size_t kVoiceMinorOffset = 11;
inline constexpr std::size_t kVoiceMajorOffset = 12;
inline constexpr std::size_t kShortestReply = kIdentityOffset + 1;
inline constexpr std::size_t kShortestVersionReply = kVoiceMajorOffset + 1;

inline constexpr const char* kUnknownDeviceText = "Connected - Device Unknown";

// Marks the connection "Not Connected" in the MIDI Setup window (creating it
// hidden when there is none), starts the online test and requests the
// synthesizer's global data. Its answer shows the synthesizer on-line.
void Poll();

// One universal identity reply, F0 to F7, as the receive router hands it
// over. The synthesizer's reply shows its software versions in the status
// line and marks it on-line; any other device's shows that an unknown device
// answered. A reply too short to hold the identity byte is ignored, and one
// too short for the versions counts as unknown. Nothing is sent in answer.
void DeviceInq(std::string_view message);

} // namespace ModelSelect
