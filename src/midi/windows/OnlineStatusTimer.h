#pragma once

#include "model/Hook.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class OnLineClass;

// The top strip's online timer: every online test sets it to fire once,
// 500 ms later, and its action repaints the online label, which then shows
// whether the instrument answered in the meantime. The top strip owns one
// for the whole run; while it lives it is the timer the online test arms.
class OnlineStatusTimer : public QObject {
public:
    static constexpr int kPeriodMs = 500;

    explicit OnlineStatusTimer(OnLineClass* label, QObject* parent = nullptr);

    QTimer TimerONLINE;

    // The timer's action.
    void TimerONLINE_Action();

private:
    QPointer<OnLineClass> label_;
    HookConnection startHook_;
};
