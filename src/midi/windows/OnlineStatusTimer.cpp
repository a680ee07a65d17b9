/*
 * Each online test fires the start hook, which starts a single-shot 500 ms timer; on timeout the
 * action, run through HandlerGuard, repaints the label.
 */
#include "midi/windows/OnlineStatusTimer.h"

#include "midi/windows/OnLineClass.h"
#include "model/On_line_module.h"
#include "platform/HandlerGuard.h"

OnlineStatusTimer::OnlineStatusTimer(OnLineClass* label, QObject* parent)
    : QObject(parent)
    , label_(label)
{
    TimerONLINE.setInterval(kPeriodMs);
    TimerONLINE.setSingleShot(true);
    connect(&TimerONLINE, &QTimer::timeout, this,
        [this] { HandlerGuard::run("online label timer", [this] { TimerONLINE_Action(); }); });
    startHook_ = On_line_module::startOnlineStatusTimer.connect([this] { TimerONLINE.start(); });
}

void OnlineStatusTimer::TimerONLINE_Action()
{
    // label_ is a QPointer, so a label already destroyed is skipped.
    if (label_)
        label_->Status();
}
