#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <string>
#include <string_view>

class TZ_program;

// The transfer core's road to the MIDI output, the SysEx services and the
// editor's own question box, all of which sit above it. Start-up connects
// every hook, and each must be set: a transfer that cannot reach the
// instrument must not count a program as sent.
namespace TransferHooks {

// Whether a MIDI output to the instrument is open.
inline Hook<bool()> outputOpen { "TransferHooks::outputOpen", Hooks::mustBeSet };

// Sends one whole SysEx message; raises MidiError when the output fails.
inline Hook<void(std::string_view message)> sendSysex { "TransferHooks::sendSysex", Hooks::mustBeSet };

// Writes a program into an instrument slot and keeps its copy in the
// editor's bank; with refresh the lists showing the bank redraw. False when
// the slot was refused and nothing was sent.
inline Hook<bool(const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh)> writeProgram {
    "TransferHooks::writeProgram", Hooks::mustBeSet
};

// Keeps a copy of a program sent to a slot in the editor's bank.
inline Hook<void(const TZ_program& program, std::int64_t bank, std::int64_t number)> keepWritten {
    "TransferHooks::keepWritten", Hooks::mustBeSet
};

// Sends a dump request of the type for a slot.
inline Hook<void(std::int64_t type, std::int64_t bank, std::int64_t program)> requestDump {
    "TransferHooks::requestDump", Hooks::mustBeSet
};

// The editor's question box with the buttons shown; it returns once
// answered, with the answer in Declaration_Module::OKSelect.
inline Hook<void(const std::string& text, bool showCancel, bool showOK, bool showNO)> questionBox {
    "TransferHooks::questionBox", Hooks::mustBeSet
};

} // namespace TransferHooks
