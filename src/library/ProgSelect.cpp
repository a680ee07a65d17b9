/*
 * Keeps at most one Select Program dialog, held in a function-local QPointer that instance() fills
 * on demand and that Qt resets once the dialog is destroyed. ShowMe passes mode and slot to the
 * panel through present(), places the window, then blocks in exec(). The panel's hideWindow hides
 * the dialog and keeps it for the next call, while the close box unregisters and deletes it. Keys
 * typed in the dialog go to the note player before the dialog's own handling.
 */
#include "library/ProgSelect.h"

#include "library/ProgSelClass.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/DrawnCanvas.h"
#include "shell/NotePlayerHooks.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<ProgSelect>& current()
{
    static QPointer<ProgSelect> window;
    return window;
}

} // namespace

ProgSelect::ProgSelect(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , ProgSel_(new ProgSelClass(this))
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    // Hiding rather than closing keeps this object and its panel's bank and selection, so the next
    // ShowMe reuses them.
    ProgSel_->hideWindow = [this] { hide(); };
    ResizeMe();
    DrawnCanvas::openAll(this);
}

ProgSelect& ProgSelect::instance()
{
    QPointer<ProgSelect>& window = current();
    if (!window)
        window = new ProgSelect();
    return *window;
}

bool ProgSelect::exists()
{
    return !current().isNull();
}

void ProgSelect::ShowMe(std::int64_t mode, std::int64_t slot)
{
    ProgSelect& window = instance();
    window.present(mode, slot);
    window.exec();
}

void ProgSelect::present(std::int64_t mode, std::int64_t slot)
{
    ProgSel_->ShowMe(mode, slot);
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With no screen the rect is empty and the first showing lands at (-202, -226). On a 1920×1040
    // screen at the origin, the window goes to (758, 294).
    const QRect usable = screens.isEmpty() ? QRect() : screens.front()->availableGeometry();
    // The top is chosen once, at the first showing, and kept after that.
    const int top = placed_ ? y() : usable.top() + (usable.height() - height()) / 2;
    move(usable.left() + (usable.width() - width()) / 2, top);
    placed_ = true;
}

void ProgSelect::ResizeMe()
{
    ProgSel_->setGeometry(0, 0, width(), height());
}

void ProgSelect::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    HandlerGuard::run("laying out the Select Program window", [this] { ResizeMe(); });
}

void ProgSelect::keyPressEvent(QKeyEvent* event)
{
    HandlerGuard::run(
        "key in the Select Program window", [event] { NotePlayerHooks::playNoteOn(event->text().toStdString()); });
    QDialog::keyPressEvent(event);
}

void ProgSelect::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Each activation gives the dialog keyboard focus, so typed keys arrive in keyPressEvent.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus(Qt::ActiveWindowFocusReason);
}

void ProgSelect::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // The close box ends this window; the next showing makes a new one.
    if (current() == this)
        current().clear();
    // Deletion waits until the event has returned; the QPointer then reads null, and exists()
    // turns false.
    deleteLater();
}
