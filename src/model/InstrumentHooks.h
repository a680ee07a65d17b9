#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <string>

class TZ_program;

// The program model's road to the instrument. The MIDI transport and the
// SysEx services sit above the model, so start-up connects these to them
// (the SysEx library offers one call that does it). Every hook here must be
// set, so a send is never dropped silently.
namespace InstrumentHooks {

// What a command that would talk to the instrument says when no MIDI output
// is open.
inline constexpr const char* kCheckConnection = "Check connection.";

// One NRPN change on the instrument's channel.
inline Hook<void(std::int64_t number, std::int64_t value)> sendNrpn { "InstrumentHooks::sendNrpn", Hooks::mustBeSet };
// The program given goes to the instrument's edit buffer; with copy the
// editor's edit buffer takes a copy and is shown first.
inline Hook<void(const TZ_program& program, bool copy)> sendEditProgram { "InstrumentHooks::sendEditProgram",
    Hooks::mustBeSet };
// The program-write message for a slot; empty when refused.
inline Hook<std::string(const TZ_program& program, std::int64_t bank, std::int64_t number)> formatProgramWrite {
    "InstrumentHooks::formatProgramWrite", Hooks::mustBeSet
};
// The parameter-change service: stores one value in the edit buffer, shows
// it and sends it.
inline Hook<void(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)>
    sendParamChange { "InstrumentHooks::sendParamChange", Hooks::mustBeSet };

} // namespace InstrumentHooks
