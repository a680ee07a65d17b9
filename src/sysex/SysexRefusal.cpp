/*
 * Sends every SysEx refusal to the error report under one fixed heading.
 */
#include "sysex/SysexRefusal.h"

#include "platform/core/ErrorReport.h"

namespace SysexRefusal {

void report(std::string_view what)
{
    ErrorReport::failed("SysEx refused", what);
}

} // namespace SysexRefusal
