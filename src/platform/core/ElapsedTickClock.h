#pragma once

#include "platform/core/TickClock.h"

// The real tick counter: the system's monotonic clock, counted from its own
// reference (usually the machine's start), so early readings are already
// large numbers and a stored 0 never looks like "just now".
class ElapsedTickClock : public TickClock {
public:
    std::int64_t milliseconds() const override;
};
