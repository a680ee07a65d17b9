#include "sysex/PhantomLink.h"

#include "sysex/PhantomStandIn.h"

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
    PhantomLink* previous = installed;
    installed = collection;
    return previous;
}
