#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TZ_program;

// The program model's road to the instrument. The MIDI transport and the
// SysEx services sit above the model, so start-up connects these to them
// (the SysEx library offers one call that does it). Every hook here is
// required: calling one that was never connected raises MissingObjectError
// naming it, so a send is never dropped silently.
namespace InstrumentLink {

// One NRPN change on the instrument's channel.
inline std::function<void(std::int64_t number, std::int64_t value)> sendNrpn;
// The program given goes to the instrument's edit buffer; with copy the
// editor's edit buffer takes a copy and is shown first.
inline std::function<void(const TZ_program& program, bool copy)> sendEditProgram;
// The program-write message for a slot; empty when refused.
inline std::function<std::string(const TZ_program& program, std::int64_t bank, std::int64_t number)> formatProgramWrite;
// The parameter-change service: stores one value in the edit buffer, shows
// it and sends it.
inline std::function<void(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)>
    sendParamChange;

void SendNrpn(std::int64_t number, std::int64_t value);
void SendEditProgram(const TZ_program& program, bool copy);
std::string FormatProgramWrite(const TZ_program& program, std::int64_t bank, std::int64_t number);
void SendParamChange(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send);

} // namespace InstrumentLink
