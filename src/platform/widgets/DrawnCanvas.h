#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QPainter;

// The base of every drawn control: a widget that keeps the event contract
// the drawn controls were designed for.
//
// - Open: Event_Open runs once per canvas, the canvases inside a container
//   before the container itself, when the canvas is first shown or when
//   open() or openAll() asks for it (hidden controls open with their window).
// - Press: Event_MouseDown answers whether it takes the press. A taken press
//   gets every drag (Event_MouseDrag) and the release (Event_MouseUp), also
//   outside the canvas; a press that is not taken gets neither. The capture
//   belongs to that one press, not to a global grab.
// - Move: Event_MouseMove while no button is held; Enter and Exit.
// - Wheel: one Event_MouseWheel per notch with the steps as the controls
//   count them (dy > 0 scrolls down, dx > 0 right). A touch pad's small
//   deltas are added up to whole notches first. The answer decides whether
//   the wheel event is used or passed to the container.
// - Keys: Event_KeyDown gets the key's text; the arrows Left, Right, Up and
//   Down come as the one-character texts 28, 29, 30 and 31, Return as 13,
//   Enter as 3, Escape 27, Backspace 8, Tab 9 and Delete 127. The answer
//   decides whether the key is used or passed on.
// - Paint: Event_Paint draws with the painter of each paint event.
//
// Every handler runs inside the handler guard: an exception ends only that
// handler and is reported in one line (a press that fails is not taken).
//
// A canvas is transparent: what it leaves unpainted shows its container. One
// that paints every pixel says so with setCoversWholeArea(true).
class DrawnCanvas : public QWidget {
public:
    static constexpr int kWheelNotch = 120;

    explicit DrawnCanvas(QWidget* parent = nullptr);

    // Asks for a repaint; the erase flag has no meaning on this platform.
    void reDraw(bool erase = false);
    void reDrawRect(int x, int y, int width, int height, bool erase = false);

    // Opens the canvases inside this one, then this one; each only once.
    void open();
    bool isOpened() const { return opened_; }

    // Opens every canvas in the tree under `root` (root included), inner ones
    // first. Windows call it so that hidden controls open with them.
    static void openAll(QWidget* root);

protected:
    virtual void Event_Open() { }
    virtual void Event_Paint(QPainter&) { }
    virtual bool Event_MouseDown(int, int) { return false; }
    virtual void Event_MouseDrag(int, int) { }
    virtual void Event_MouseUp(int, int) { }
    virtual void Event_MouseMove(int, int) { }
    virtual void Event_MouseEnter() { }
    virtual void Event_MouseExit() { }
    virtual bool Event_MouseWheel(int, int, int, int) { return false; }
    virtual bool Event_KeyDown(const QString&) { return false; }

    // Whether the press being handled is the platform's contextual click: the
    // secondary button, or on macOS the primary one with Control held.
    bool IsContextualClick() const { return contextualPress_; }

    void setCoversWholeArea(bool covers);

    void paintEvent(QPaintEvent* event) final;
    void mousePressEvent(QMouseEvent* event) final;
    void mouseMoveEvent(QMouseEvent* event) final;
    void mouseReleaseEvent(QMouseEvent* event) final;
    void wheelEvent(QWheelEvent* event) final;
    void keyPressEvent(QKeyEvent* event) final;
    void enterEvent(QEnterEvent* event) final;
    void leaveEvent(QEvent* event) final;
    void showEvent(QShowEvent* event) override;

private:
    static void openTree(QWidget* widget);
    void openSelf();
    // Turns a wheel delta into whole steps, keeping the rest of a touch pad's
    // movement for the next event; positive = down or right.
    int wheelSteps(int delta, int& remainder);

    bool opened_ = false;
    bool captured_ = false;
    Qt::MouseButton captureButton_ = Qt::NoButton;
    bool contextualPress_ = false;
    QPoint wheelRemainder_;
    bool lastWheelUsed_ = false;
};
