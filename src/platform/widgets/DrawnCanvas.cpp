/*
 * Adapts Qt widget events to the drawn controls' Event_ handlers, and runs each handler inside
 * HandlerGuard::run. On the way in, positions become whole pixels, keys become texts and wheel
 * deltas become steps. A press that Event_MouseDown takes sets captured_ and captureButton_. Those
 * two fields then send every move to Event_MouseDrag, and only the release of that same button to
 * Event_MouseUp. Opening walks the widget tree depth first, and opened_ keeps each canvas to one
 * Event_Open. Wheel remainders and lastWheelUsed_ last between wheel events, so touch pad motion
 * adds up across events.
 */
#include "platform/widgets/DrawnCanvas.h"

#include "platform/HandlerGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

namespace {

// Floors rather than truncating, so a drag just left of or above the canvas gives -1, not 0. For
// example, x = -0.5 becomes -1, where a cast alone would give 0.
QPoint pixelOf(const QPointF& position)
{
    return { static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())) };
}

bool isContextual(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton)
        return true;
#ifdef Q_OS_MACOS
    // Qt reports the Control key of a Mac as the meta modifier.
    if (event.button() == Qt::LeftButton && (event.modifiers() & Qt::MetaModifier))
        return true;
#endif
    return false;
}

// The key codes of the drawn controls' key handlers for keys whose text is
// empty or different on this platform.
QString keyText(const QKeyEvent& event)
{
    // Any key not listed here passes on Qt's own text, which can be empty; keyPressEvent then
    // ignores the event.
    switch (event.key()) {
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
        return QString(QChar(9));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        return event.text();
    }
}

} // namespace

DrawnCanvas::DrawnCanvas(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and Event_MouseMove would
    // never fire.
    setMouseTracking(true);
}

void DrawnCanvas::reDraw(bool)
{
    update();
}

void DrawnCanvas::reDrawRect(int x, int y, int width, int height, bool)
{
    update(x, y, width, height);
}

void DrawnCanvas::open()
{
    openTree(this);
}

void DrawnCanvas::openTree(QWidget* widget)
{
    // Child windows are skipped: a dialog parented to this canvas opens when it is shown itself,
    // not with its parent.
    for (QObject* child : widget->children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            openTree(static_cast<QWidget*>(child));
    }
    // Checked after the recursion, so every inner canvas opens before the canvas that contains it.
    if (auto* canvas = dynamic_cast<DrawnCanvas*>(widget))
        canvas->openSelf();
}

void DrawnCanvas::openAll(QWidget* root)
{
    if (root)
        openTree(root);
}

void DrawnCanvas::openSelf()
{
    if (opened_)
        return;
    // Set before the handler runs, so a handler that calls open() again, or throws, does not cause
    // a second Event_Open.
    opened_ = true;
    HandlerGuard::run("drawn control open", [this] { Event_Open(); });
}

void DrawnCanvas::setCoversWholeArea(bool covers)
{
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void DrawnCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // open() rather than openSelf(), so inner canvases that were never shown open now as well.
    if (!opened_)
        open();
}

void DrawnCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    HandlerGuard::run("drawn control paint", [&] { Event_Paint(painter); });
}

void DrawnCanvas::mousePressEvent(QMouseEvent* event)
{
    // Accepted even when not taken, so the press never travels on to the container.
    event->accept();
    // A second button pressed during a press belongs to that press.
    if (captured_)
        return;
    const QPoint p = pixelOf(event->position());
    // True only while Event_MouseDown runs; IsContextualClick reads false in every other handler.
    contextualPress_ = isContextual(*event);
    // Stays false if the handler throws, so a failed press captures nothing.
    bool taken = false;
    HandlerGuard::run("drawn control press", [&] { taken = Event_MouseDown(p.x(), p.y()); });
    contextualPress_ = false;
    captured_ = taken;
    // Remembering the button lets a second button's release leave the capture alone.
    captureButton_ = taken ? event->button() : Qt::NoButton;
}

void DrawnCanvas::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint p = pixelOf(event->position());
    // A captured press gets moves even outside the canvas, because Qt keeps sending them to the
    // widget that got the press. Moves with a button held but no capture reach no handler.
    if (captured_)
        HandlerGuard::run("drawn control drag", [&] { Event_MouseDrag(p.x(), p.y()); });
    else if (event->buttons() == Qt::NoButton)
        HandlerGuard::run("drawn control move", [&] { Event_MouseMove(p.x(), p.y()); });
}

void DrawnCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!captured_ || event->button() != captureButton_)
        return;
    // Cleared before Event_MouseUp runs, so a handler that throws still ends the capture.
    captured_ = false;
    captureButton_ = Qt::NoButton;
    const QPoint p = pixelOf(event->position());
    HandlerGuard::run("drawn control release", [&] { Event_MouseUp(p.x(), p.y()); });
}

// Example with notches of 120 and a touch pad sending 50 three times: the remainder goes 50, 100,
// then 150. The third event returns -1 and keeps 30. A positive delta (away from the user) gives a
// negative step, which scrolls up. A whole notch of 120 or more returns one step and drops any
// remainder.
int DrawnCanvas::wheelSteps(int delta, int& remainder)
{
    if (delta == 0)
        return 0;
    if (std::abs(delta) >= kWheelNotch) {
        // A notched wheel: one step per event, whatever it adds up to.
        remainder = 0;
        return delta > 0 ? -1 : 1;
    }
    // A change of direction throws away the rest of the other direction. With a remainder of 30
    // and a delta of -40, the remainder becomes -40.
    if ((remainder > 0) != (delta > 0))
        remainder = 0;
    remainder += delta;
    if (std::abs(remainder) < kWheelNotch)
        return 0;
    const int away = remainder > 0 ? 1 : -1;
    remainder -= away * kWheelNotch;
    return -away;
}

void DrawnCanvas::wheelEvent(QWheelEvent* event)
{
    // The angle delta is preferred; the pixel delta is used only for events that carry no angle.
    const QPoint delta = event->angleDelta().isNull() ? event->pixelDelta() : event->angleDelta();
    // rx() and ry() are references, so each axis keeps its own remainder in the member between
    // events.
    const int dx = wheelSteps(delta.x(), wheelRemainder_.rx());
    const int dy = wheelSteps(delta.y(), wheelRemainder_.ry());
    // With no whole step the handler is not called, and acceptance repeats the last answer.
    if (dx != 0 || dy != 0) {
        const QPoint p = pixelOf(event->position());
        bool used = false;
        HandlerGuard::run("drawn control wheel", [&] { used = Event_MouseWheel(p.x(), p.y(), dx, dy); });
        lastWheelUsed_ = used;
    }
    // A part of a notch goes where the last whole one went, so a container
    // never scrolls under a control that takes the wheel.
    event->setAccepted(lastWheelUsed_);
}

void DrawnCanvas::keyPressEvent(QKeyEvent* event)
{
    const QString key = keyText(*event);
    // An empty text is ignored, so the key goes on to the parent widget.
    if (key.isEmpty()) {
        event->ignore();
        return;
    }
    bool used = false;
    HandlerGuard::run("drawn control key", [&] { used = Event_KeyDown(key); });
    // The handler's answer decides propagation; it stays false if the handler throws.
    event->setAccepted(used);
}

void DrawnCanvas::enterEvent(QEnterEvent*)
{
    HandlerGuard::run("drawn control enter", [this] { Event_MouseEnter(); });
}

void DrawnCanvas::leaveEvent(QEvent*)
{
    HandlerGuard::run("drawn control exit", [this] { Event_MouseExit(); });
}
