/*
 * Pairs a single-shot QTimer with a due time on the tick clock, and lists every live timer so that
 * hand driving can stop them all and fireDue() can find the due ones. Whether it comes from the
 * real timer or by hand, every expiry goes through fire().
 */
#include "shell/OneShotTimer.h"

#include "platform/HandlerGuard.h"
#include "platform/core/TickClock.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace {

std::vector<OneShotTimer*>& liveTimers()
{
    static std::vector<OneShotTimer*> timers;
    return timers;
}

bool handDriven = false;

} // namespace

OneShotTimer::OneShotTimer(const char* name, int periodMs, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , action_(std::move(action))
    , where_(QString::fromLatin1(name) + QLatin1String(" action"))
{
    setObjectName(QString::fromLatin1(name));
    timer_.setSingleShot(true);
    timer_.setInterval(periodMs);
    connect(&timer_, &QTimer::timeout, this, &OneShotTimer::fire);
    // The timer stays listed until its destructor removes it, so the static functions never reach
    // a destroyed timer.
    liveTimers().push_back(this);
}

OneShotTimer::~OneShotTimer()
{
    auto& timers = liveTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void OneShotTimer::start()
{
    // For example, tick clock 5000 and period 250 give a due time of 5250; isActive() tests this
    // value, not the QTimer.
    dueAt_ = tickClock().milliseconds() + timer_.interval();
    // Without an application there is no event loop to run the real timer;
    // the due time still serves the tick clock.
    if (handDriven || !QCoreApplication::instance())
        timer_.stop();
    else
        timer_.start();
}

void OneShotTimer::stop()
{
    timer_.stop();
    dueAt_.reset();
}

void OneShotTimer::fire()
{
    // Clearing the due time first lets the action start the timer again, and keeps fireDue() from
    // firing it twice.
    stop();
    // Copies: the action may end the timer's owner, and the timer with it.
    const std::function<void()> action = action_;
    const QByteArray where = where_.toLatin1();
    if (action)
        HandlerGuard::run(where.constData(), action);
}

void OneShotTimer::driveByHand(bool on)
{
    handDriven = on;
    // The due times stay, so fireDue() takes over the stopped timers; turning hand driving off
    // restarts none.
    if (on) {
        for (OneShotTimer* timer : liveTimers())
            timer->timer_.stop();
    }
}

bool OneShotTimer::drivenByHand()
{
    return handDriven;
}

void OneShotTimer::fireDue()
{
    for (;;) {
        // Each round scans anew, since a fired action may add, remove or restart timers. Among
        // equal due times, the first in the list fires.
        const std::int64_t now = tickClock().milliseconds();
        OneShotTimer* earliest = nullptr;
        for (OneShotTimer* timer : liveTimers()) {
            if (timer->dueAt_ && *timer->dueAt_ <= now && (!earliest || *timer->dueAt_ < *earliest->dueAt_))
                earliest = timer;
        }
        if (!earliest)
            return;
        earliest->fire();
    }
}
