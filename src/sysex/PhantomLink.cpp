#include "sysex/PhantomLink.h"

#include "platform/core/ErrorReport.h"
#include "sysex/PhantomStandIn.h"

#include <string>

namespace {

PhantomLink* installed = nullptr;

} // namespace

PhantomLink& PhantomLink::current()
{
    if (installed != nullptr) {
        return *installed;
    }
    return PhantomStandIn::instance();
}

PhantomLink* PhantomLink::install(PhantomLink* collection)
{
    // Returning the previous collection lets a caller put it back when its own collection goes
    // away.
    PhantomLink* previous = installed;
    installed = collection;
    return previous;
}

void PhantomLink::Update_Row(std::int64_t index, const TZ_program&)
{
    ErrorReport::failed(
        "phantom program " + std::to_string(index) + " was not changed", "the phantom bank collection is not there");
}
