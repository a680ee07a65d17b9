/*
 * Tests DrawnCanvas, a widget base that turns mouse, wheel and key events from the framework into
 * calls to its Event_ handlers. RecordingCanvas overrides each handler to log what it gets and to
 * return the answer the test sets. The helpers send synthetic events straight to a widget. The
 * tests pin down several behaviours: only a taken press gets drags and its release, wheel deltas
 * add up to whole notches, keys arrive as text with arrow codes, an exception in a handler is
 * contained, and Event_Open runs once per canvas, inner canvases first.
 */
#include "platform/widgets/DrawnCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A canvas that writes down every framework event it gets.
class RecordingCanvas : public DrawnCanvas {
public:
    using DrawnCanvas::DrawnCanvas;

    // Event_Open appends name here, and a null pointer means the opening is not logged.
    std::vector<std::string>* openLog = nullptr;
    std::string name;
    // These are the handlers' answers, which decide whether a press is taken and whether a wheel
    // or key event is used.
    bool takePress = false;
    bool useWheel = false;
    bool useKeys = true;
    // Makes Event_MouseDown throw after logging, to exercise how a failing handler is handled.
    bool throwOnPress = false;

    // Each mouse handler appends one entry such as "drag 10,12", in the order the handlers are
    // called.
    std::vector<std::string> events;
    std::vector<QPoint> wheelSteps;
    std::vector<QString> keys;
    bool lastPressContextual = false;

protected:
    void Event_Open() override
    {
        if (openLog)
            openLog->push_back(name);
    }
    bool Event_MouseDown(int x, int y) override
    {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        // The flag is read inside the handler, while the press is being handled.
        lastPressContextual = IsContextualClick();
        if (throwOnPress)
            throw std::runtime_error("index out of range");
        // Returning true takes the press, so the drags and the release then come to this canvas.
        return takePress;
    }
    void Event_MouseDrag(int x, int y) override
    {
        events.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseUp(int x, int y) override { events.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
    void Event_MouseMove(int x, int y) override
    {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    // The position arguments are ignored, and dx and dy are whole steps with down positive.
    bool Event_MouseWheel(int, int, int dx, int dy) override
    {
        wheelSteps.emplace_back(dx, dy);
        return useWheel;
    }
    bool Event_KeyDown(const QString& key) override
    {
        keys.push_back(key);
        return useKeys;
    }
};

void sendMouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is mapped from the same local point, so the two agree for this widget.
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// One press, a drag inside, a drag far outside and the release outside.
void pressDragAndReleaseOutside(QWidget& w)
{
    // The moves have NoButton as trigger but LeftButton held, which is how a drag arrives, and the
    // second move and the release lie outside the 40 by 20 canvas.
    sendMouse(w, QEvent::MouseButtonPress, { 5, 6 }, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, { 10, 12 }, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, { -40, 300 }, Qt::NoButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, { -41, 301 }, Qt::LeftButton, Qt::NoButton);
}

bool sendWheel(QWidget& w, QPoint angleDelta)
{
    // Only angleDelta is given, with no pixel delta, and 120 units make one ordinary wheel notch.
    QWheelEvent event(QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
    // Reports whether the canvas accepted the event, which follows the wheel handler's answer.
    return event.isAccepted();
}

} // namespace

TEST(DrawnCanvas, APressThatIsNotTakenGetsNoDragAndNoRelease)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    canvas.takePress = false;
    pressDragAndReleaseOutside(canvas);
    // Moves with no button held are ordinary moves again.
    sendMouse(canvas, QEvent::MouseMove, { 7, 8 }, Qt::NoButton, Qt::NoButton);
    // The untaken press gets no drag or up entries, and the later move with no button held arrives
    // as a plain move.
    EXPECT_EQ(canvas.events, (std::vector<std::string> { "down 5,6", "move 7,8" }));
}

TEST(DrawnCanvas, ATakenPressGetsEveryDragAndTheReleaseAlsoOutsideTheCanvas)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    canvas.takePress = true;
    pressDragAndReleaseOutside(canvas);
    // Positions outside the canvas, such as -40,300, are passed on as they are, without clamping.
    EXPECT_EQ(canvas.events, (std::vector<std::string> { "down 5,6", "drag 10,12", "drag -40,300", "up -41,301" }));

    // The capture ends with its release: the next move is a plain move.
    canvas.events.clear();
    sendMouse(canvas, QEvent::MouseMove, { 3, 4 }, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(canvas.events, (std::vector<std::string> { "move 3,4" }));
}

TEST(DrawnCanvas, ASecondButtonDuringAPressNeitherPressesNorEndsIt)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    canvas.takePress = true;
    sendMouse(canvas, QEvent::MouseButtonPress, { 1, 1 }, Qt::LeftButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonPress, { 2, 2 }, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, { 2, 2 }, Qt::RightButton, Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, { 3, 3 }, Qt::LeftButton, Qt::NoButton);
    // The right press and release during the left press leave no entries, and only the left
    // release ends the press.
    EXPECT_EQ(canvas.events, (std::vector<std::string> { "down 1,1", "up 3,3" }));
}

TEST(DrawnCanvas, TheSecondaryButtonIsTheContextualClick)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    sendMouse(canvas, QEvent::MouseButtonPress, { 1, 1 }, Qt::RightButton, Qt::RightButton);
    // A right-button press reports contextual, and the next left press sets it back to false.
    EXPECT_TRUE(canvas.lastPressContextual);
    sendMouse(canvas, QEvent::MouseButtonRelease, { 1, 1 }, Qt::RightButton, Qt::NoButton);
    sendMouse(canvas, QEvent::MouseButtonPress, { 1, 1 }, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(canvas.lastPressContextual);
}

TEST(DrawnCanvas, EachWheelNotchIsOneStepWithDownPositive)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    // Worked cases: +120 upwards becomes a y step of -1 because down is positive. 360 in one event
    // still gives one step, and 0 calls no handler.
    const struct {
        QPoint angleDelta;
        std::vector<QPoint> steps;
    } cases[] = {
        { { 0, 120 }, { { 0, -1 } } }, // turned away from the user: up
        { { 0, -120 }, { { 0, 1 } } }, // towards the user: down
        { { 0, 360 }, { { 0, -1 } } }, // a fast turn is still one step
        { { 120, 0 }, { { -1, 0 } } },
        { { 0, 0 }, {} },
    };
    for (const auto& c : cases) {
        canvas.wheelSteps.clear();
        sendWheel(canvas, c.angleDelta);
        EXPECT_EQ(canvas.wheelSteps, c.steps) << c.angleDelta.x() << "," << c.angleDelta.y();
    }
}

TEST(DrawnCanvas, TouchPadDeltasAddUpToWholeNotchesAndAChangeOfDirectionStartsAfresh)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    // At 40 units each, the total reaches 120 after the third and the sixth event, giving two
    // steps.
    for (int delta : { 40, 40, 40, 40, 40, 40 })
        sendWheel(canvas, { 0, delta });
    EXPECT_EQ(canvas.wheelSteps, (std::vector<QPoint> { { 0, -1 }, { 0, -1 } }));

    canvas.wheelSteps.clear();
    sendWheel(canvas, { 0, 100 });
    sendWheel(canvas, { 0, -60 }); // the other way: the 100 upwards is forgotten
    sendWheel(canvas, { 0, -60 });
    // After the reset, -60 and -60 make -120, one notch down, so there is one step of +1.
    EXPECT_EQ(canvas.wheelSteps, (std::vector<QPoint> { { 0, 1 } }));
}

TEST(DrawnCanvas, TheWheelHandlersAnswerDecidesWhetherTheEventIsUsed)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    canvas.useWheel = true;
    EXPECT_TRUE(sendWheel(canvas, { 0, 120 }));
    canvas.useWheel = false;
    EXPECT_FALSE(sendWheel(canvas, { 0, 120 }));
    // A zero delta calls no handler, so the event is not accepted.
    EXPECT_FALSE(sendWheel(canvas, { 0, 0 }));
}

TEST(DrawnCanvas, KeysArriveAsTheirTextWithTheArrowsAsCodes28To31)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    // Arrow keys have no text of their own and come as codes 28 to 31, while Return comes as 13,
    // Delete as 127 and a letter as itself.
    const struct {
        Qt::Key key;
        QString text;
    } cases[] = {
        { Qt::Key_Left, QString(QChar(28)) },
        { Qt::Key_Right, QString(QChar(29)) },
        { Qt::Key_Up, QString(QChar(30)) },
        { Qt::Key_Down, QString(QChar(31)) },
        { Qt::Key_Return, QString(QChar(13)) },
        { Qt::Key_Delete, QString(QChar(127)) },
        { Qt::Key_A, "a" },
    };
    for (const auto& c : cases) {
        canvas.keys.clear();
        QTest::keyClick(&canvas, c.key);
        ASSERT_EQ(canvas.keys.size(), 1u) << c.key;
        EXPECT_EQ(canvas.keys[0], c.text) << c.key;
    }

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    canvas.useKeys = false;
    // With useKeys false the handler declines, and the event is left unaccepted.
    QApplication::sendEvent(&canvas, &press);
    EXPECT_FALSE(press.isAccepted());
    // A key without text (a modifier alone) reaches no handler.
    canvas.keys.clear();
    QTest::keyClick(&canvas, Qt::Key_Shift);
    EXPECT_TRUE(canvas.keys.empty());
}

TEST(DrawnCanvas, AnExceptionInAHandlerEndsOnlyThatHandlerAndThePressIsNotTaken)
{
    RecordingCanvas canvas;
    canvas.resize(40, 20);
    canvas.takePress = true;
    canvas.throwOnPress = true;
    testing::internal::CaptureStderr();
    // The press throws, so one line with the exception's text is written, and the press counts as
    // not taken, so no drag or release follows.
    pressDragAndReleaseOutside(canvas);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "as1-editor: drawn control press failed: index out of range\n");
    EXPECT_EQ(canvas.events, (std::vector<std::string> { "down 5,6" }));
}

TEST(DrawnCanvas, OpenRunsOnceForEachCanvasTheInnerOnesFirstHiddenOnesIncluded)
{
    std::vector<std::string> log;
    RecordingCanvas outer;
    outer.name = "outer";
    outer.openLog = &log;
    // plain is a QWidget that is not a canvas, set between outer and inner, to show that canvases
    // below it are still found.
    QWidget plain(&outer); // a container that is no canvas
    auto* inner = new RecordingCanvas(&plain);
    inner->name = "inner";
    inner->openLog = &log;
    auto* hidden = new RecordingCanvas(&outer);
    hidden->name = "hidden";
    hidden->openLog = &log;
    // This canvas is hidden before outer is shown, yet it is still opened.
    hidden->hide();

    outer.show();
    // Children open before their parent: inner and hidden first, then outer.
    EXPECT_EQ(log, (std::vector<std::string> { "inner", "hidden", "outer" }));
    outer.hide();
    outer.show();
    hidden->show();
    outer.open();
    DrawnCanvas::openAll(&outer);
    // Hiding and showing again, showing hidden, open and openAll add no entries, because each
    // canvas opens only once.
    EXPECT_EQ(log.size(), 3u);
}
