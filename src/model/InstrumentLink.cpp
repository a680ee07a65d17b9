#include "model/InstrumentLink.h"

#include "model/MissingObjectError.h"

namespace InstrumentLink {

namespace {

template <typename F> const F& connected(const F& link, const char* what)
{
    if (!link) {
        throw MissingObjectError(std::string("no instrument link for ") + what);
    }
    return link;
}

} // namespace

void SendNrpn(std::int64_t number, std::int64_t value)
{
    connected(sendNrpn, "NRPN sends")(number, value);
}

void SendEditProgram(const TZ_program& program, bool copy)
{
    connected(sendEditProgram, "edit-buffer sends")(program, copy);
}

std::string FormatProgramWrite(const TZ_program& program, std::int64_t bank, std::int64_t number)
{
    return connected(formatProgramWrite, "program-write messages")(program, bank, number);
}

void SendParamChange(
    std::int64_t kind, std::int64_t byte, std::int64_t format, std::int64_t nrpn, std::int64_t value, bool send)
{
    connected(sendParamChange, "parameter changes")(kind, byte, format, nrpn, value, send);
}

} // namespace InstrumentLink
