#include "editor/EditXWindow.h"

#include "app/shared/Migration_Module.h"
#include "app/shared/Preferences_Module.h"
#include "platform/HandlerGuard.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace {
QPointer<EditXWindow> instance;
} // namespace

EditXWindow::EditXWindow()
{
    resize(kCreationSize);
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
}

bool EditXWindow::exists()
{
    return !instance.isNull();
}

void EditXWindow::discard()
{
    delete instance.data();
}

void EditXWindow::Event_Open()
{
    setWindowTitle(QLatin1String(kTitle));
    Preferences_Module::set_EditXposition(*this);
}

bool EditXWindow::Event_CancelClose(bool /*appQuitting*/)
{
    return Migration_Module::QuitApp();
}

void EditXWindow::Event_Close()
{
    storeRectangle();
    // Queued, so the application's own quit request (which passes now) comes
    // after this close has finished.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void EditXWindow::storeRectangle() const
{
    const QRect rectangle = geometry();
    Preferences_Module::ED_WIN_L = rectangle.x();
    Preferences_Module::ED_WIN_T = rectangle.y();
    Preferences_Module::ED_WIN_W = rectangle.width();
    Preferences_Module::ED_WIN_H = rectangle.height();
}

void EditXWindow::closeEvent(QCloseEvent* event)
{
    bool cancelled = false;
    HandlerGuard::run("main window close request", [&] { cancelled = Event_CancelClose(false); });
    if (cancelled) {
        event->ignore();
        return;
    }
    HandlerGuard::run("main window close", [&] { Event_Close(); });
    event->accept();
}

void EditXWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kBackground));
}

EditXWindow& EditX()
{
    if (!instance) {
        instance = new EditXWindow();
        instance->Event_Open();
        instance->show();
    }
    return *instance;
}
