#include "platform/KeyStatePositions.h"
#include "platform/widgets/KeyState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace KeyStatePositions;

TEST(KeyStatePositions, EverySystemsNativeCodeGivesTheSamePosition)
{
    struct Case {
        const char* key;
        quint32 xkbKeycode;
        quint32 windowsScanCode;
        int position;
    };
    // The note player's keys, a few of their neighbours and the keys of the
    // extended block, which the two systems number differently.
    const Case cases[] = {
        { "z", 52, 0x2C, 6 },
        { "s", 39, 0x1F, 1 },
        { "x", 53, 0x2D, 7 },
        { "d", 40, 0x20, 2 },
        { "c", 54, 0x2E, 8 },
        { "v", 55, 0x2F, 9 },
        { "g", 42, 0x22, 5 },
        { "b", 56, 0x30, 11 },
        { "h", 43, 0x23, 4 },
        { "n", 57, 0x31, 45 },
        { "j", 44, 0x24, 38 },
        { "m", 58, 0x32, 46 },
        { "o", 32, 0x18, 31 },
        { "p", 33, 0x19, 35 },
        { "u", 30, 0x16, 32 },
        { "i", 31, 0x17, 34 },
        { "a", 38, 0x1E, 0 },
        { "y", 29, 0x15, 16 },
        { "space", 65, 0x39, 49 },
        { "left shift", 50, 0x2A, 56 },
        { "up", 111, 0x148, 126 },
        { "down", 116, 0x150, 125 },
        { "left", 113, 0x14B, 123 },
        { "right", 114, 0x14D, 124 },
        { "right control", 105, 0x11D, 62 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(fromXkbKeycode(c.xkbKeycode), c.position);
        EXPECT_EQ(fromWindowsScanCode(c.windowsScanCode), c.position);
        EXPECT_EQ(fromMacVirtualKey(static_cast<quint32>(c.position)), c.position);
    }
    // The numeric keypad's 8 shares the up arrow's scan code without the
    // prefix; a code below the offset, an unknown one and a virtual key past
    // the range have no position.
    EXPECT_EQ(fromWindowsScanCode(0x48), 91);
    EXPECT_EQ(fromXkbKeycode(80), 91);
    EXPECT_EQ(fromXkbKeycode(3), kNoPosition);
    EXPECT_EQ(fromXkbKeycode(250), kNoPosition);
    EXPECT_EQ(fromWindowsScanCode(0x1FF), kNoPosition);
    EXPECT_EQ(fromMacVirtualKey(128), kNoPosition);
    EXPECT_EQ(fromNative(0, 0), kNoPosition) << "a synthetic event";
}

// The native codes of the key in the "z" position on the system the tests
// run on.
QKeyEvent keyInTheZPosition(QEvent::Type type, Qt::Key key, const QString& text, bool autoRepeat = false)
{
#if defined(Q_OS_MACOS)
    const quint32 scanCode = 6;
    const quint32 virtualKey = 6;
#elif defined(Q_OS_WIN)
    const quint32 scanCode = 0x2C;
    const quint32 virtualKey = 0;
#else
    const quint32 scanCode = 52;
    const quint32 virtualKey = 0;
#endif
    return QKeyEvent(type, key, Qt::NoModifier, scanCode, virtualKey, 0, text, autoRepeat);
}

TEST(KeyState, KeysAreFollowedByPositionWhateverTheLayoutTypes)
{
    KeyState::track();
    QWidget widget;
    widget.show();
    ASSERT_FALSE(KeyState::anyKeyDown());

    // A layout that types "y" in the "z" position.
    QKeyEvent press = keyInTheZPosition(QEvent::KeyPress, Qt::Key_Y, QStringLiteral("y"));
    QApplication::sendEvent(&widget, &press);
    EXPECT_TRUE(KeyState::isPositionDown(6));
    EXPECT_FALSE(KeyState::isPositionDown(16)) << "the position of the US \"y\"";
    EXPECT_TRUE(KeyState::isDown(Qt::Key_Y));
    EXPECT_TRUE(KeyState::anyKeyDown());

    QKeyEvent repeatRelease = keyInTheZPosition(QEvent::KeyRelease, Qt::Key_Y, QStringLiteral("y"), true);
    QApplication::sendEvent(&widget, &repeatRelease);
    EXPECT_TRUE(KeyState::isPositionDown(6)) << "auto-repeat changes nothing";

    // Released with Shift held: another key code, the same key.
    QKeyEvent release = keyInTheZPosition(QEvent::KeyRelease, Qt::Key_Z, QStringLiteral("Y"));
    QApplication::sendEvent(&widget, &release);
    EXPECT_FALSE(KeyState::isPositionDown(6));
    EXPECT_FALSE(KeyState::anyKeyDown());
}

TEST(KeyState, LeavingTheApplicationReleasesEveryKey)
{
    KeyState::track();
    QWidget widget;
    widget.show();
    const struct {
        const char* how;
        std::function<void()> leave;
    } cases[] = {
        { "deactivation",
            [] {
                QEvent deactivate(QEvent::ApplicationDeactivate);
                QApplication::sendEvent(qApp, &deactivate);
            } },
        { "state change",
            [] {
                QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
                QApplication::sendEvent(qApp, &inactive);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QKeyEvent press = keyInTheZPosition(QEvent::KeyPress, Qt::Key_Z, QStringLiteral("z"));
        QApplication::sendEvent(&widget, &press);
        KeyState::press(KeyState::Key { Qt::Key_F20, 0, kNoPosition });
        ASSERT_TRUE(KeyState::isPositionDown(6));
        c.leave();
        EXPECT_FALSE(KeyState::isPositionDown(6));
        EXPECT_FALSE(KeyState::anyKeyDown());
    }
}

} // namespace
