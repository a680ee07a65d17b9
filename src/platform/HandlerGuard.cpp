#include "platform/HandlerGuard.h"

#include <cstdio>

namespace HandlerGuard {

void report(const char* where, const char* what) noexcept
{
    std::fprintf(stderr, "as1-editor: %s failed: %s\n", where ? where : "handler", what ? what : "");
    std::fflush(stderr);
}

} // namespace HandlerGuard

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
