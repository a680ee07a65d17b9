/*
 * Plain call-through functions: each passes its arguments unchanged to the hook variable of the
 * same name and returns what that hook returns, so callers never touch the hooks themselves.
 */
#include "model/InstrumentLink.h"

namespace InstrumentLink {

void SendNrpn(std::int64_t number, std::int64_t value)
{
    sendNrpn(number, value);
}

void SendEditProgram(const TZ_program& program, bool copy)
{
    sendEditProgram(program, copy);
}

std::string FormatProgramWrite(const TZ_program& program, std::int64_t bank, std::int64_t number)
{
    return formatProgramWrite(program, bank, number);
}

void SendParamChange(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)
{
    sendParamChange(kind, byte, format, nrpn, value, send);
}

} // namespace InstrumentLink
