#include "app/PanelTimer.h"

PanelTimer::PanelTimer(const char* name, int periodMs, std::function<void()> action)
    : name_(name)
    , period_(periodMs)
    , action_(std::move(action))
    , timer_(std::make_unique<OneShotTimer>(name, periodMs, [this] { tick(); }))
{
}

void PanelTimer::setPeriod(int periodMs)
{
    if (periodMs == period_)
        return;
    // The window timers fix their period when they are made. Remaking ours
    // only on a real change keeps its place among timers due together.
    const bool running = isActive();
    timer_ = std::make_unique<OneShotTimer>(name_, periodMs, [this] { tick(); });
    period_ = periodMs;
    if (running)
        timer_->start();
}

void PanelTimer::setMode(Mode mode)
{
    mode_ = mode;
    if (mode == Mode::Off)
        timer_->stop();
    else
        timer_->start();
}

void PanelTimer::tick()
{
    if (mode_ == Mode::Multiple)
        timer_->start();
    else
        mode_ = Mode::Off;
    if (action_)
        action_();
}
