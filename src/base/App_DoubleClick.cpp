/*
 * Detects double clicks with one shared record of the last press and its tick time, where ticks
 * are the tick clock's milliseconds scaled to 60 a second.
 */
#include "base/App_DoubleClick.h"

#include "platform/core/TickClock.h"

namespace App {

namespace {
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kNearest = 2; // distances must stay below this
} // namespace

std::int64_t Ticks()
{
    return tickClock().milliseconds() * kTicksPerSecond / kMillisecondsPerSecond;
}

bool is_DoubleClick(std::int64_t x, std::int64_t y)
{
    const std::int64_t now = Ticks();
    // With kNearest at 2, the strict bounds accept offsets of -1, 0 or 1 on each axis; for
    // example, a recorded x of 10 accepts 9 to 11.
    if (now - m_Ticks < kDoubleClickTicks && DB_X - kNearest < x && x < DB_X + kNearest && DB_Y - kNearest < y
        && y < DB_Y + kNearest) {
        DB_X = kForgottenPosition;
        DB_Y = kForgottenPosition;
        m_Ticks = 0;
        return true;
    }
    DB_X = x;
    DB_Y = y;
    // Reads the clock again instead of reusing now.
    m_Ticks = Ticks();
    return false;
}

} // namespace App
