#pragma once

#include "platform/core/TickClock.h"

// A tick clock that moves only when the test moves it, in use for as long as
// it lives.
class FakeTickClock : public TickClock {
public:
    explicit FakeTickClock(std::int64_t start = 0);
    ~FakeTickClock() override;
    FakeTickClock(const FakeTickClock&) = delete;
    FakeTickClock& operator=(const FakeTickClock&) = delete;

    void advance(std::int64_t milliseconds) { now_ += milliseconds; }
    void set(std::int64_t milliseconds) { now_ = milliseconds; }

    std::int64_t milliseconds() const override { return now_; }

private:
    std::int64_t now_;
    TickClock* previous_;
};
