/*
 * Keeps a pointer to the installed clock without owning it; when none is installed, tickClock()
 * hands out one real elapsed clock, built on its first call.
 */
#include "platform/core/TickClock.h"

#include "platform/core/ElapsedTickClock.h"

namespace {
TickClock* installed = nullptr;
} // namespace

TickClock& tickClock()
{
    if (installed)
        return *installed;
    static ElapsedTickClock real;
    return real;
}

TickClock* installTickClock(TickClock* replacement)
{
    TickClock* previous = installed;
    installed = replacement;
    return previous;
}
