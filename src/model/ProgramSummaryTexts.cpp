/*
 * Builds each summary by putting a fixed label before the value text that SndValDes gives for one
 * image byte under a value-text code. The four public functions differ only in their label, byte
 * and code, and the byte is passed on as read, without clamping.
 */
#include "model/ProgramSummaryTexts.h"

#include "model/TZ_program.h"
#include "model/ValueTexts.h"

namespace ProgramSummaryTexts {

namespace {

std::string labelled(const char* label, const TZ_program& program, std::size_t byte, std::int64_t code)
{
    return label + Vozavor_DI1_Module::SndValDes(code, program.image().at(byte));
}

} // namespace

std::string filterRoute(const TZ_program& program)
{
    return labelled("Route: ", program, kFilterRouteByte, Vozavor_DI1_Module::kTextFilterRoute);
}

std::string filterSerParMix(const TZ_program& program)
{
    return labelled("Mix: ", program, kFilterMixByte, Vozavor_DI1_Module::kTextSerialParallel);
}

std::string arpClockDiv(const TZ_program& program)
{
    return labelled(" : ", program, kArpClockDivisionByte, Vozavor_DI1_Module::kTextArpTimeSignature);
}

std::string arpMode(const TZ_program& program)
{
    return labelled("Mode: ", program, kArpModeByte, Vozavor_DI1_Module::kTextArpMode);
}

} // namespace ProgramSummaryTexts
