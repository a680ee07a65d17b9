#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

// A one-shot timer of a window: start() begins its period anew whether or not
// it runs, as setting a timer off and then to single mode again does. When the
// period ends the timer stops and its action runs inside the handler guard.
//
// Tests drive these timers by the tick clock instead of real time: with
// hand driving on, start() only notes when the timer is due, and fireDue()
// runs every timer whose time has come.
class OneShotTimer : public QObject {
public:
    OneShotTimer(const char* name, int periodMs, std::function<void()> action, QObject* parent = nullptr);
    ~OneShotTimer() override;
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    void start();
    void stop();
    bool isActive() const { return dueAt_.has_value(); }
    int interval() const { return timer_.interval(); }
    // The period from the next start() on.
    void setInterval(int periodMs) { timer_.setInterval(periodMs); }
    // When a running timer is due, in tick-clock milliseconds.
    std::optional<std::int64_t> dueAt() const { return dueAt_; }

    // Runs the timer's expiry now: it stops, then its action runs.
    void fire();

    // On: no real timer runs; fireDue() takes their place. For tests.
    static void driveByHand(bool on);
    static bool drivenByHand();
    // Fires, earliest first, every timer whose due time has passed on the
    // tick clock, including those that the fired actions start and that are
    // due by then too.
    static void fireDue();

private:
    QTimer timer_;
    std::function<void()> action_;
    std::optional<std::int64_t> dueAt_;
    QString where_;
};
