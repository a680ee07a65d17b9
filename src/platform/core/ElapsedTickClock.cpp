/*
 * Reads the monotonic steady clock and truncates its count since that clock's epoch to whole
 * milliseconds.
 */
#include "platform/core/ElapsedTickClock.h"

#include <chrono>

std::int64_t ElapsedTickClock::milliseconds() const
{
    const auto sinceReference = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceReference).count();
}
