// The reference the cold start is read against: an empty main window with a
// menu bar, at the editor's first size, started and reported the way the
// editor reports its own (see app/FirstShowReport). What it costs is what
// any Qt Widgets program pays on this machine before it shows anything.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace {

class Watch : public QObject {
public:
    explicit Watch(QWindow* window)
        : window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched == window_ && window_->isExposed())
            QTimer::singleShot(0, this, [] {
                timespec cpu {};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                rusage use {};
                getrusage(RUSAGE_SELF, &use);
                std::printf("as1-first-show cpu_s=%.6f faults=%ld\n",
                    static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9,
                    use.ru_minflt + use.ru_majflt);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        return false;
    }

private:
    QWindow* window_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(1048, 746);
    window.winId();
    app.installEventFilter(new Watch(window.windowHandle()));
    window.show();
    return QApplication::exec();
}
