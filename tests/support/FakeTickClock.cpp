/*
 * Installs this clock on construction and puts the previous one back on destruction.
 */
#include "FakeTickClock.h"

FakeTickClock::FakeTickClock(std::int64_t start)
    : now_(start)
    , previous_(installTickClock(this))
{
}

FakeTickClock::~FakeTickClock()
{
    installTickClock(previous_);
}
