#pragma once

#include "shell/OneShotTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// A timer of the splash and About panel, off, single or repeating, whose
// period may change between runs (the credits run faster on the splash than
// on the About panel). It runs on the window timers' clock, so tests drive it
// by the tick clock like every other window timer.
//
// A repeating timer is due again one period after each tick. Of two timers
// due at the same moment, the one made first runs first.
class PanelTimer {
public:
    enum class Mode { Off, Single, Multiple };

    PanelTimer(const char* name, int periodMs, std::function<void()> action);
    PanelTimer(const PanelTimer&) = delete;
    PanelTimer& operator=(const PanelTimer&) = delete;

    // A new period counts from the next start.
    void setPeriod(int periodMs);
    int period() const { return period_; }

    // Single or Multiple starts the period anew; Off stops the timer.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    bool isActive() const { return mode_ != Mode::Off; }
    std::optional<std::int64_t> dueAt() const { return timer_->dueAt(); }

private:
    void tick();

    const char* name_;
    int period_;
    Mode mode_ = Mode::Off;
    std::function<void()> action_;
    std::unique_ptr<OneShotTimer> timer_;
};
