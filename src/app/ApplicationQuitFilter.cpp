/*
 * Lets the quit sequence veto an application quit before any window sees it.
 */
#include "app/ApplicationQuitFilter.h"

#include "app/App.h"
#include "platform/HandlerGuard.h"

#include <QCoreApplication>
#include <QEvent>

void ApplicationQuitFilter::install()
{
    // The static pointer makes a second install do nothing, and no filter is made before an
    // application exists.
    static ApplicationQuitFilter* filter = nullptr;
    QCoreApplication* application = QCoreApplication::instance();
    if (filter || !application)
        return;
    filter = new ApplicationQuitFilter(application);
    application->installEventFilter(filter);
}

bool ApplicationQuitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
        return false;
    bool cancelled = false;
    // If the handler fails, cancelled stays false and the quit goes ahead.
    HandlerGuard::run("quit request", [&] { cancelled = App::Event_CancelClose(); });
    if (cancelled)
        event->ignore();
    return cancelled;
}
