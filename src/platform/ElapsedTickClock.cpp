/*
 * Reads the monotonic clock; only differences between two readings mean anything.
 */
#include "platform/ElapsedTickClock.h"

#include <QElapsedTimer>

std::int64_t ElapsedTickClock::milliseconds() const
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}
