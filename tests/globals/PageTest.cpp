// The global settings page: hit tests, input routing, labels, keys and its
// picture.
#include "GlobalsTestFixture.h"

#include "base/Pref_Module.h"
#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "midi/EditorChannel.h"
#include "shell/NotePlayerHooks.h"

#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

using PageTest = GlobalsTest;

constexpr std::int64_t kFine = 1;

void wheel(QWidget& widget, QPoint at, int angleY)
{
    QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angleY), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void moveTo(QWidget& widget, QPoint at)
{
    QMouseEvent event(
        QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The bounds of the light pixels (a text on the dark panel) inside an area.
QRect lightBounds(const QImage& image, const QRect& area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() > 160 && c.blue() > 160)
                found = found.united(QRect(x, y, 1, 1));
        }
    }
    return found;
}

// The bounds of the pixels of one colour inside an area of the image.
QRect colourBounds(const QImage& image, const QRect& area, QRgb colour)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                found = found.united(QRect(x, y, 1, 1));
        }
    }
    return found;
}

struct HitCase {
    int x;
    int y;
    std::int64_t index;
};

TEST_F(PageTest, APressHitsTheFirstBoxThatHoldsThePointStrictlyInside)
{
    Glob_Con& globals = openPage();
    const HitCase cases[] = {
        { 101, 70, kFine }, { 100, 70, -1 }, { 164, 70, -1 }, { 163, 108, kFine }, { 163, 109, -1 }, { 400, 150, 8 },
        { 5, 500, -1 }, { 5, 1, -1 }, // the quick-program data lie above the page
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(globals.FindControl(c.x, c.y), c.index);
    }
    std::vector<std::int64_t> collected = globals.CntNo();
    EXPECT_EQ(collected.size(), 47u);
    EXPECT_EQ(globals.ParEnd(), 46);
}

TEST_F(PageTest, PressOnEmptyPageAreaTakesNoDragOrRelease)
{
    Glob_Con& globals = openPage();
    globals.show();
    Pref_Module::Pref_Control[1] = VirMainCont::kVerticalMotion;
    // The knob was the last control pressed; a press beside it must not
    // hand it the drag.
    QTest::mousePress(&globals, Qt::LeftButton, {}, QPoint(60, 70));
    QTest::mouseRelease(&globals, Qt::LeftButton, {}, QPoint(60, 70));
    clearSent();
    QTest::mousePress(&globals, Qt::LeftButton, {}, QPoint(500, 20));
    QTest::mouseMove(&globals, QPoint(60, 10));
    QTest::mouseRelease(&globals, Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(sentHex(), "");
    EXPECT_EQ(control(0).xValue, 0);
}

TEST_F(PageTest, KnobDragKeepsEditingAfterLeavingItsBox)
{
    Glob_Con& globals = openPage();
    globals.show();
    Pref_Module::Pref_Control[1] = VirMainCont::kVerticalMotion;
    QTest::mousePress(&globals, Qt::LeftButton, {}, QPoint(130, 80));
    QTest::mouseMove(&globals, QPoint(300, 20));
    QTest::mouseRelease(&globals, Qt::LeftButton, {}, QPoint(300, 20));
    // 60 pixels up from 0: sent once, as 60.
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 00 B0 06 00 B0 26 3C");
    EXPECT_EQ(control(kFine).xValue, 60);
}

TEST_F(PageTest, WheelGoesToTheControlUnderTheLastMouseMoveNotWhereTheWheelSaysItIs)
{
    Glob_Con& globals = openPage();
    globals.show();
    moveTo(globals, QPoint(400, 150));
    wheel(globals, QPoint(130, 80), -120);
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 08 B0 06 00 B0 26 01");
    EXPECT_EQ(control(8).xValue, 1);
    EXPECT_EQ(control(kFine).xValue, 0);

    // Over no control the wheel changes nothing.
    clearSent();
    moveTo(globals, QPoint(500, 20));
    wheel(globals, QPoint(400, 150), -120);
    EXPECT_EQ(sentHex(), "");
}

TEST_F(PageTest, ValueBoxLabelsStandAHundredPixelsLeftOfTheirBoxes)
{
    Glob_Con& globals = openPage();
    const QImage& picture = globals.BUFF();
    // "Pot Mode:" at x 470, baseline 142; nothing of it below the baseline.
    const QRect pot = lightBounds(picture, QRect(460, 125, 100, 25));
    ASSERT_FALSE(pot.isNull());
    EXPECT_GE(pot.left(), 470);
    EXPECT_LE(pot.left(), 473);
    EXPECT_GE(pot.bottom(), 139);
    EXPECT_LE(pot.bottom(), 141);
    // "Alternate Tuning" at x 690, baseline 176 (its "g" hangs below).
    const QRect tuning = lightBounds(picture, QRect(680, 160, 105, 20));
    ASSERT_FALSE(tuning.isNull());
    EXPECT_GE(tuning.left(), 690);
    EXPECT_LE(tuning.left(), 693);
    EXPECT_GE(tuning.bottom(), 176);
    // "MIDI Channel:" at x 230, baseline 44.
    const QRect channel = lightBounds(picture, QRect(220, 28, 105, 20));
    ASSERT_FALSE(channel.isNull());
    EXPECT_GE(channel.bottom(), 41);
    EXPECT_LE(channel.bottom(), 43);
    EXPECT_GE(channel.left(), 230);
    EXPECT_LE(channel.left(), 233);
}

TEST_F(PageTest, TypedKeyGoesToTheNotePlayerAndIsNotHandled)
{
    Glob_Con& globals = openPage();
    globals.show();
    std::vector<std::string> played;
    NotePlayerHooks::playNoteOn = [&](const std::string& key) {
        played.push_back(key);
        return true;
    };
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&globals, &press);
    NotePlayerHooks::playNoteOn = nullptr;
    EXPECT_EQ(played, std::vector<std::string> { "a" });
    EXPECT_FALSE(press.isAccepted());
}

TEST_F(PageTest, PageOfNoHeightHasNoPictureAndPaintsNothing)
{
    Glob_Con& globals = openPage(1008, 0);
    EXPECT_TRUE(globals.BUFF().isNull());
    globals.PaintBUFF();
    globals.Par_SetValue(kFine, 40);
    globals.Display_Main();
    EXPECT_TRUE(globals.BUFF().isNull());
    EXPECT_EQ(control(kFine).xValue, 0);
}

// The page after the sample dump, drawn offscreen. How it looks as a whole
// is its stored render; here the colours of its parts and what tells a lit
// switch from an unlit one.
TEST_F(PageTest, PageAfterADumpShowsKnobsSwitchesTextsAndFrameInTheirColours)
{
    Glob_Con& globals = openPage();
    globals.show();
    std::vector<std::uint8_t> data(48, 0);
    data[0] = 18;
    data[1] = 75;
    data[2] = 9;
    data[10] = 1;
    data[12] = 3;
    data[46] = 13;
    Global_Module::Main_Dump(dumpAfterRouter(data));

    const QImage grab = globals.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grab.size(), QSize(1008, 634));

    // Value texts in their colour, in the value boxes' strips.
    EXPECT_FALSE(colourBounds(grab, QRect(790, 166, 140, 18), 0xFFB0B0).isNull());
    EXPECT_FALSE(colourBounds(grab, QRect(330, 34, 100, 18), 0xFFB0B0).isNull());
    // The tuning frame's line.
    EXPECT_EQ(grab.pixel(28, 70) & 0xFFFFFF, 0xF0F0F0u);
    EXPECT_EQ(grab.pixel(100, 114) & 0xFFFFFF, 0xF0F0F0u);

    // Lit and unlit switches: "Local Control Off/On" (1) glows brighter than
    // "MIDI Controller Enable" (0).
    const auto greyTotal = [](const QImage& image) {
        long long total = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                total += qGray(image.pixel(x, y));
        return total;
    };
    EXPECT_GT(greyTotal(control(10).ImageX.copy(0, 0, 40, 20)), greyTotal(control(7).ImageX.copy(0, 0, 40, 20)));

    // Two knob frames differ.
    control(0).setValue(5, false);
    const QImage frame12 = control(0).ImageX.copy(0, 0, 64, 40);
    control(0).setValue(23, false);
    EXPECT_NE(control(0).ImageX.copy(0, 0, 64, 40), frame12);
}

} // namespace
