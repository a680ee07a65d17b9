#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// What received MIDI hands on to subsystems above the transport. Each
// subsystem installs its own operation at start-up. Every hook here is
// optional: until one is installed there is nothing to hand on to and the
// input goes on without it.
namespace MidiInputCallPoints {

// The SysEx receive router takes one complete message, F0 to F7.
inline std::function<void(const std::vector<std::uint8_t>& message)> routeSysex;

// The on-screen keyboard draws a key pressed or released.
inline std::function<void(std::int64_t note)> keyboardNoteOn;
inline std::function<void(std::int64_t note)> keyboardNoteOff;

// The sequencer hears start (11) and stop (10) from the instrument.
inline std::function<void(std::int64_t code)> sequencerStartStop;

// Parameter byte index of the edit buffer is about to take a received value:
// its control pushes the current value on the parameter undo stack.
inline std::function<void(std::int64_t index)> recordParameterUndo;

// The global settings page stores and shows one received global parameter
// (NRPN 1024..1049) without sending it.
inline std::function<void(std::int64_t number, std::int64_t value)> globalParameter;

// Quick-program slot 0..12 of the global settings page shows a bank and a
// program without sending them.
inline std::function<void(std::int64_t slot, std::int64_t bank, std::int64_t program)> showQuickProgram;

// Asks the instrument for its edit buffer (after marking it off-line until
// it answers).
inline std::function<void()> requestEditBuffer;

} // namespace MidiInputCallPoints
