#pragma once

#include <cstdint>

// The tick counter: milliseconds on a clock that only moves forward. Code
// that measures intervals itself (a double click, a time-out) reads it here,
// so tests can move time by hand instead of sleeping.
//
// Use from the user-interface thread only.
class TickClock {
public:
    virtual ~TickClock() = default;

    // Milliseconds since an arbitrary start that does not change during a run.
    virtual std::int64_t milliseconds() const = 0;
};

// The clock in use: the system's monotonic clock unless another one was
// installed.
TickClock& tickClock();

// Makes `replacement` the clock in use (nullptr: the real one again) and
// returns the one it replaces. The caller keeps ownership.
TickClock* installTickClock(TickClock* replacement);
