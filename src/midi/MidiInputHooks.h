#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <vector>

// What received MIDI hands on to subsystems above the transport, which
// connect them at start-up. Until then (in tests of this folder) there is
// nothing to hand on to and the input goes on without it.
namespace MidiInputHooks {

// The SysEx receive router takes one complete message, F0 to F7.
inline Hook<void(const std::vector<std::uint8_t>& message)> routeSysex { "MidiInputHooks::routeSysex",
    Hooks::setAtStartUp, Hooks::doNothing };

// The on-screen keyboard draws a key pressed or released.
inline Hook<void(std::int64_t note)> keyboardNoteOn { "MidiInputHooks::keyboardNoteOn", Hooks::setAtStartUp,
    Hooks::doNothing };
inline Hook<void(std::int64_t note)> keyboardNoteOff { "MidiInputHooks::keyboardNoteOff", Hooks::setAtStartUp,
    Hooks::doNothing };

// Parameter byte index of the edit buffer is about to take a received value:
// its control pushes the current value on the parameter undo stack.
inline Hook<void(std::int64_t index)> recordParameterUndo { "MidiInputHooks::recordParameterUndo", Hooks::setAtStartUp,
    Hooks::doNothing };

// The global settings page stores and shows one received global parameter
// (NRPN 1024..1049) without sending it.
inline Hook<void(std::int64_t number, std::int64_t value)> globalParameter { "MidiInputHooks::globalParameter",
    Hooks::setAtStartUp, Hooks::doNothing };

// Quick-program slot 0..12 of the global settings page shows a bank and a
// program without sending them.
inline Hook<void(std::int64_t slot, std::int64_t bank, std::int64_t program)> showQuickProgram {
    "MidiInputHooks::showQuickProgram", Hooks::setAtStartUp, Hooks::doNothing
};

// Asks the instrument for its edit buffer (after marking it off-line until
// it answers).
inline Hook<void()> requestEditBuffer { "MidiInputHooks::requestEditBuffer", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace MidiInputHooks
