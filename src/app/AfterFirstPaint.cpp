#include "app/AfterFirstPaint.h"

#include "base/Migration_Module.h"
#include "platform/HandlerGuard.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

AfterFirstPaint::AfterFirstPaint(QWidget& window, const char* where, std::function<void()> call)
    : QObject(&window)
    , where_(where)
    , call_(std::move(call))
{
}

void AfterFirstPaint::arm(
    QWidget& window, const char* where, std::function<void()> call, std::chrono::milliseconds latest)
{
    auto* watch = new AfterFirstPaint(window, where, std::move(call));
    QWindow* handle = window.windowHandle();
    // Already on screen (or never to be): nothing more to wait for than the
    // next turn.
    if (handle == nullptr || handle->isExposed()) {
        watch->runSoon();
        return;
    }
    // On the window itself, not the application: whatever else waits for
    // this first paint on the application gets its turn first.
    handle->installEventFilter(watch);
    QTimer::singleShot(latest, watch, [watch] { watch->runSoon(); });
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        runSoon();
    }
    return false;
}

void AfterFirstPaint::runSoon()
{
    if (queued_)
        return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!Migration_Module::QUITED)
            HandlerGuard::run(where_, call_);
        deleteLater();
    });
}
