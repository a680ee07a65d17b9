/*
 * Records each add for later inspection and reports it; the single instance lives for the whole
 * process.
 */
#include "sysex/PhantomStandIn.h"

#include "platform/core/ErrorReport.h"

bool PhantomStandIn::EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask)
{
    calls_.push_back({ name, category, ask });
    ErrorReport::failed("\"" + name + "\" was not added", "the phantom banks are not available");
    return true;
}

PhantomStandIn& PhantomStandIn::instance()
{
    static PhantomStandIn standIn;
    return standIn;
}
