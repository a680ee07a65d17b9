#include "PerformanceTestFixture.h"
#include "TestPictures.h"
#include "performance/GrandPiano_Class.h"

#include <QImage>
#include <string>

namespace {

// A keyboard as the Virtual Piano window lays it out, opened, with its
// events written down in order ("on 50", "off 52").
class GrandPianoTest : public PerformanceTest {
protected:
    GrandPianoTest()
    {
        piano.setGeometry(0, 0, 810, 92);
        piano.DragMe = true;
        piano.Key_ON = [this](int note) { events.push_back("on " + std::to_string(note)); };
        piano.Key_OFF = [this](int note) { events.push_back("off " + std::to_string(note)); };
        piano.open();
    }

    QImage grab() { return piano.grab().toImage(); }

    GrandPiano_Class piano;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(GrandPianoTest, HitTestFindsTheKeyUnderThePoint)
{
    const struct {
        int x;
        int y;
        int key;
    } cases[] = {
        { 388, 40, 37 },
        { 388, 63, 36 },
        { 410, 62, 39 },
        { 410, 63, 38 },
        { 453, 10, 42 },
        { 454, 10, 43 },
        { 472, 30, 44 },
        { 473, 30, 45 },
        { 482, 90, 45 },
        { 492, 0, 46 },
        { 493, 0, 47 },
        { 640, 50, 61 },
        { 1400, 10, 133 },
        { 10, 62, 1 },
        { 10, 63, 0 },
        { 21, 0, 1 },
        { 22, 0, 2 },
        { 42, 0, 3 },
        { 43, 0, 4 },
        { 125, 0, 11 },
        { 126, 0, 12 },
        { 1332, 10, 126 },
        { 1332, 80, 127 },
        { 0, 0, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(piano.PianoZone(c.x, c.y), c.key) << c.x << ", " << c.y;
}

TEST_F(GrandPianoTest, PressesOutsideTheKeysAreNotTakenAndGetNoDragOrRelease)
{
    const struct {
        int width;
        QPoint at;
    } misses[] = { { 1480, { 1400, 10 } }, { 810, { 100, 96 } }, { 810, { 810, 50 } }, { 810, { -1, 50 } } };
    for (const auto& miss : misses) {
        piano.resize(miss.width, 92);
        press(piano, miss.at);
        drag(piano, { 300, 80 });
        release(piano, { 300, 80 });
        EXPECT_EQ(events, Events {}) << miss.at.x() << ", " << miss.at.y();
        EXPECT_EQ(piano.LastN, -1);
    }
}

TEST_F(GrandPianoTest, AGlissandoPressesEveryKeyItEntersAndTheReleaseLetsAllGo)
{
    // D, E and D again of octave 4 (keys 50, 52, 50), on the white part.
    press(piano, { 504 + 25, 80 });
    drag(piano, { 504 + 25, 20 }); // same x, into the black band: no change
    drag(piano, { 504 + 45, 80 });
    drag(piano, { 504 + 30, 95 }); // the lowest row still plays
    drag(piano, { 504 + 31, 96 }); // below it nothing
    EXPECT_EQ(events, (Events { "on 50", "on 52", "on 50" }));
    release(piano, { 504 + 31, 96 });
    EXPECT_EQ(events, (Events { "on 50", "on 52", "on 50", "off 50", "off 52" }));
    EXPECT_EQ(piano.xqx, -1);
    EXPECT_EQ(piano.LastN, -1);
}

TEST_F(GrandPianoTest, WithoutDragMeOnlyPressAndReleasePlay)
{
    piano.DragMe = false;
    press(piano, { 5, 80 });
    drag(piano, { 30, 80 });
    release(piano, { 30, 80 });
    EXPECT_EQ(events, (Events { "on 0", "off 0" })) << "the very first press on key 0 plays it";
}

TEST_F(GrandPianoTest, KeysLitByTheOwnerGoWithTheNextRelease)
{
    piano.PaintKeyDN(40, true);
    piano.PaintKeyDN(7, true);
    const QPoint onKey41 { 3 * 126 + 54 + 5, 80 };
    piano.PaintKeyDN(41, true);
    // A press on LastN (41) raises nothing, yet it is taken.
    press(piano, onKey41);
    EXPECT_EQ(events, Events {});
    release(piano, onKey41);
    EXPECT_EQ(events, (Events { "off 7", "off 40", "off 41" }));

    // Notes past the keyboard change nothing.
    events.clear();
    const QImage before = grab();
    piano.PaintKeyDN(128, true);
    piano.PaintKeyUP(128, true);
    EXPECT_EQ(piano.LastN, -1);
    EXPECT_EQ(grab(), before);
    press(piano, { 5, 80 });
    release(piano, { 5, 80 });
    EXPECT_EQ(events, (Events { "on 0", "off 0" }));
}

TEST_F(GrandPianoTest, AWidenedKeyboardDrawsAndPlaysKey127)
{
    const QImage narrow = grab();
    piano.resize(1334, 92);
    const QImage released = grab();
    ASSERT_EQ(released.width(), 1334);
    EXPECT_EQ(released.copy(0, 0, 810, 92), narrow) << "the keys already shown stay as they were";
    // Key 127 (G, left edge 1332) is drawn: its ivory, not the empty ground.
    EXPECT_GT(qGray(released.pixel(1333, 80)), 200);

    press(piano, { 1333, 80 });
    EXPECT_EQ(events, (Events { "on 127" }));
    const QImage pressed = grab();
    EXPECT_NE(pressed.pixel(1333, 75), released.pixel(1333, 75));
    release(piano, { 1333, 80 });
    EXPECT_EQ(events, (Events { "on 127", "off 127" }));
    EXPECT_EQ(grab(), released);
}

TEST_F(GrandPianoTest, PressedKeysDifferPlainlyFromReleasedOnes)
{
    const QImage released = grab();
    for (const int key : { 0, 1, 37, 44 })
        piano.PaintKeyDN(key, true);
    const QImage lit = grab();
    TestPictures::save(lit, "grand-piano-keys-0-1-37-44", 3);
    // Inside each lit key (white keys below the black band, black keys in
    // it) the picture changes clearly; a key beside them does not.
    const struct {
        int key;
        QPoint at;
    } inside[] = { { 0, { 4, 80 } }, { 1, { 16, 30 } }, { 37, { 3 * 126 + 16, 30 } }, { 44, { 3 * 126 + 89, 30 } } };
    for (const auto& c : inside) {
        const QColor before = released.pixelColor(c.at);
        const QColor after = lit.pixelColor(c.at);
        const int difference = std::abs(before.red() - after.red()) + std::abs(before.green() - after.green())
            + std::abs(before.blue() - after.blue());
        EXPECT_GT(difference, 40) << "key " << c.key;
    }
    EXPECT_EQ(lit.pixel(3 * 126 + 25, 80), released.pixel(3 * 126 + 25, 80)) << "key 38 stays";
}

} // namespace
