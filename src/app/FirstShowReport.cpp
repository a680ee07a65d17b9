#include "app/FirstShowReport.h"

#include "editor/EditXWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace FirstShowReport {

namespace {

[[noreturn]] void reportAndEnd()
{
    timespec cpu {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage use {};
    getrusage(RUSAGE_SELF, &use);
    std::printf("%s cpu_s=%.6f faults=%ld\n", kLineStart,
        static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9, use.ru_minflt + use.ru_majflt);
    std::fflush(stdout);
    // Nothing of this run is worth keeping, and a quit would save the stores.
    std::_Exit(EXIT_SUCCESS);
}

// The main window's first exposure paints it before the next turn of the
// event loop, so the report waits for that turn.
class Watch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && EditXWindow::exists()
            && static_cast<QWindow*>(watched)->isExposed() && EditX().windowHandle() == watched) {
            QTimer::singleShot(0, this, [] { reportAndEnd(); });
        }
        return false;
    }
};

} // namespace

bool installIfAsked()
{
    if (qEnvironmentVariableIsEmpty(kVariable) || QCoreApplication::instance() == nullptr)
        return false;
    QCoreApplication::instance()->installEventFilter(new Watch(QCoreApplication::instance()));
    return true;
}

} // namespace FirstShowReport
