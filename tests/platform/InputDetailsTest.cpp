#include "platform/widgets/KeyState.h"
#include "platform/widgets/WheelInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

TEST(KeyState, AKeyIsDownFromItsPressToItsReleaseThroughAutoRepeat)
{
    KeyState::track();
    QWidget widget;
    widget.show();
    EXPECT_FALSE(KeyState::isDown(Qt::Key_A));

    QTest::keyPress(&widget, Qt::Key_A);
    QTest::keyPress(&widget, Qt::Key_Shift);
    EXPECT_TRUE(KeyState::isDown(Qt::Key_A));
    EXPECT_TRUE(KeyState::isDown(Qt::Key_Shift));
    EXPECT_FALSE(KeyState::isDown(Qt::Key_S));

    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(&widget, &repeatRelease);
    EXPECT_TRUE(KeyState::isDown(Qt::Key_A));

    QTest::keyRelease(&widget, Qt::Key_A);
    EXPECT_FALSE(KeyState::isDown(Qt::Key_A));
    EXPECT_TRUE(KeyState::isDown(Qt::Key_Shift));

    // The release of a key let go while another application had the keyboard
    // never arrives; leaving the application forgets every held key.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(KeyState::isDown(Qt::Key_Shift));
}

TEST(WheelInput, PositiveStepsMeanDownAndRight)
{
    struct Case {
        QPoint pixelDelta;
        QPoint angleDelta;
        QPoint steps;
    };
    const Case cases[] = {
        { {}, { 0, 120 }, { 0, -1 } }, // wheel turned away from the user: up
        { {}, { 0, -240 }, { 0, 1 } }, // towards the user: down, one step whatever the size
        { {}, { -120, 0 }, { 1, 0 } }, // right
        { {}, { 15, 0 }, { -1, 0 } }, // left
        { { 0, -3 }, {}, { 0, 1 } }, // a touch pad that reports pixels only
        { {}, {}, { 0, 0 } },
    };
    for (const Case& c : cases) {
        const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), c.pixelDelta, c.angleDelta, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        EXPECT_EQ(WheelInput::steps(event), c.steps) << c.angleDelta.x() << "," << c.angleDelta.y();
    }
}
