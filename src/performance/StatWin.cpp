/*
 * Keeps one current floating status strip through a guarded pointer. StatWin builds and centres a
 * strip when none is alive. showStatus writes the text, restarts the strip's one-shot timer and
 * shows it. When the timer runs out, closeStrip detaches the pointer and closes the strip, which
 * then deletes itself. Keys typed into the strip are passed to the note player.
 */
#include "performance/StatWin.h"

#include "base/widgets/Declaration_Module_Helpers.h"
#include "platform/HandlerGuard.h"
#include "shell/NotePlayerHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

// Reads null once closeStrip clears it or Qt deletes the strip, so the next status builds a fresh
// strip.
QPointer<StatWinWindow> instance;

constexpr QRect kStatBox { 15, 1, 240, 20 };
constexpr QSize kMinimumSize { 64, 20 };

} // namespace

StatWinWindow::StatWinWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint)
    , timer1_("Timer1", kCloseAfterMs, [this] { closeStrip(); })
{
    // Closing deletes the strip, so each one lives only from its first status until its second
    // runs out.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumSize);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    stat_ = new QLabel(QString::fromLatin1(kInitialText), this);
    stat_->setGeometry(kStatBox);
    stat_->setAlignment(Qt::AlignCenter);
    QPalette text = stat_->palette();
    text.setColor(QPalette::WindowText, QColor(kTextColour));
    stat_->setPalette(text);

    // The countdown runs from creation; showStatus restarts it for every text.
    timer1_.start();
}

bool StatWinWindow::exists()
{
    return !instance.isNull();
}

void StatWinWindow::showStatus(const QString& text)
{
    StatWinWindow& strip = StatWin();
    strip.stat_->setText(text);
    // Stopped and started again so that the second counts from this text, not from an earlier one.
    strip.timer1_.stop();
    strip.timer1_.start();
    strip.show();
}

void StatWinWindow::closeStrip()
{
    // The strip goes at once as far as the next status is concerned, though
    // it is deleted only when the event loop comes round.
    if (instance == this)
        instance.clear();
    close();
}

bool StatWinWindow::Event_KeyDown(const QString& key)
{
    NotePlayerHooks::playNoteOn(key.toStdString());
    return false;
}

void StatWinWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Taking the focus on activation lets typed keys reach keyPressEvent.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void StatWinWindow::keyPressEvent(QKeyEvent* event)
{
    // Event_KeyDown's answer is ignored, and the key still goes on to QWidget's own handler.
    HandlerGuard::run("status strip key", [&] { Event_KeyDown(event->text()); });
    QWidget::keyPressEvent(event);
}

void StatWinWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFill));
}

StatWinWindow& StatWin()
{
    // Only a missing strip is created and centred; a live one keeps its place.
    if (!instance) {
        instance = new StatWinWindow();
        Declaration_Module::CenterWithSize(*instance);
    }
    return *instance;
}
