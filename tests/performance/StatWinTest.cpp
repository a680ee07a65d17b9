/*
 * Tests the floating status strip with its one-shot timers driven by hand. The fixture turns hand
 * driving on. passTime moves the fake clock on one millisecond at a time, fires the timers that
 * are due, and then flushes deferred deletes so a strip closed by its timer is really gone. The
 * tests check the strip's look and place when created, its close one second after the last status,
 * its re-centring when recreated, and that typed keys reach the note-player hook without being
 * handled.
 */
#include "performance/StatWin.h"
#include "FakeTickClock.h"
#include "shell/NotePlayerHooks.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StatusStrip : public ::testing::Test {
protected:
    StatusStrip() { OneShotTimer::driveByHand(true); }
    ~StatusStrip() override
    {
        // Cleared because the key test's hook captures a local vector by reference, and that
        // vector ends with the test.
        NotePlayerHooks::playNoteOn = nullptr;
        OneShotTimer::driveByHand(false);
    }

    void passTime(int milliseconds)
    {
        for (int i = 0; i < milliseconds; ++i) {
            // One millisecond per step, so a timer falls due at its exact tick: 999 steps leave a
            // one-second timer armed and the next step fires it.
            clock.advance(1);
            OneShotTimer::fireDue();
        }
        // A closed strip is deleted when the event loop comes round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QPoint centredOnScreen()
    {
        const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
        // Integer halves of the free space: an area 1280 wide with a strip 275 wide gives x = 1005
        // / 2 = 502.
        return { (usable.width() - StatWinWindow::kWidth) / 2, (usable.height() - StatWinWindow::kHeight) / 2 };
    }

    FakeTickClock clock { 0 };
};

TEST_F(StatusStrip, IsASmallFloatingStripCentredWhenCreated)
{
    StatWinWindow& strip = StatWin();
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(strip.size(), QSize(275, 20));
    EXPECT_EQ(strip.geometry().topLeft(), centredOnScreen());
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(strip.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(strip.Stat().text(), "Label:");
    EXPECT_EQ(strip.Stat().geometry(), QRect(15, 1, 240, 20));
    EXPECT_EQ(strip.Stat().alignment(), Qt::AlignCenter);
    EXPECT_EQ(strip.Timer1().dueAt(), 1000);

    strip.Stat().setText("Octave 3");
    const QImage picture = strip.grab().toImage();
    // x 5 lies left of the label, which starts at x 15, so this pixel is the window's own
    // background.
    EXPECT_EQ(picture.pixelColor(5, 10), QColor(0x29, 0x29, 0x29));
}

TEST_F(StatusStrip, ClosesOneSecondAfterItsLastStatusAndComesBackCentred)
{
    StatWinWindow::showStatus("Octave 3");
    passTime(600);
    StatWinWindow::showStatus("Note Velocity: 105");
    StatWin().move(40, 50);
    // The second status at 600 ms restarted the second: at 1599 ms the strip stays, and only at
    // 1600 ms does it close.
    passTime(999);
    ASSERT_TRUE(StatWinWindow::exists());
    EXPECT_TRUE(StatWin().isVisible());
    EXPECT_EQ(StatWin().Stat().text(), "Note Velocity: 105");

    passTime(1);
    EXPECT_FALSE(StatWinWindow::exists());

    StatWinWindow::showStatus("Octave 4");
    ASSERT_TRUE(StatWinWindow::exists());
    // The earlier move to (40, 50) is not kept, and the recreated strip is centred again.
    EXPECT_EQ(StatWin().geometry().topLeft(), centredOnScreen());
    EXPECT_EQ(StatWin().Stat().text(), "Octave 4");
}

TEST_F(StatusStrip, TypedKeysGoToTheNotePlayerAndAreNeverHandled)
{
    std::vector<std::string> played;
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return true;
    };
    StatWinWindow& strip = StatWin();
    // False even though the hook reports true: the key is passed on but never marked as handled.
    EXPECT_FALSE(strip.Event_KeyDown("z"));
    EXPECT_FALSE(strip.Event_KeyDown(QString(QChar(27))));
    QTest::keyClick(&strip, Qt::Key_Q);
    EXPECT_EQ(played, (std::vector<std::string> { "z", "\x1b", "q" }));
}

} // namespace
