/*
 * Routes every event delivery through HandlerGuard::run, so an exception escaping a handler is
 * reported there and counts as unhandled.
 */
#include "platform/widgets/GuardedApplication.h"

#include "platform/HandlerGuard.h"

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    HandlerGuard::run("event handler", [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
