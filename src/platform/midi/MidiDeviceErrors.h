#pragma once

// The last-error codes of the device-style MIDI system's device objects.
namespace MidiDeviceErrors {

inline constexpr int kNone = 0;
// The system refused for a reason of its own.
inline constexpr int kFailed = 1;
// No device has that index.
inline constexpr int kNoSuchDevice = 2;
// Another program holds the device.
inline constexpr int kInUse = 4;
// The operation needs an open device.
inline constexpr int kNotOpen = 5;

} // namespace MidiDeviceErrors
