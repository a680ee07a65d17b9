/*
 * Tests the three LED check boxes and the MIDI channel selector through synthetic mouse clicks and
 * rendered pictures. renderAlone draws a widget to an image, and firstDifference compares it with
 * a picture painted here by hand. Each widget is opened with open(), which calls its OpenMe hook
 * once and may then force its own size. The Clicked and Changed hooks record what a widget reports
 * and in what state it reports it. RecordingPrompts answers the channel menu with queued tags from
 * 100, for All Channels, to 116.
 */
#include "WidgetTestSupport.h"

#include "platform/widgets/PixelFont.h"
#include "widgets/LedCheckClass.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/MChannelClass.h"
#include "widgets/WidgetArtwork.h"
#include "widgets/msCheckClass.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;

namespace {

// A full click: press with the left button held, then release with no button held. Both events are
// sent directly, so no event loop is needed.
void press(QWidget& w, QPoint at)
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(&w, &up);
}

QImage led(bool lit)
{
    // The check-box LED, lit or unlit; it is 12 by 12, as the crops below show.
    return WidgetArtwork::picture(lit ? WidgetArtwork::kCheckLedOn : WidgetArtwork::kCheckLedOff);
}

// Runs the same checks on each of the three check boxes.
template <class Box> void expectEachPressTogglesOnceThenRaisesOneClicked(bool Box::*value, const char* name)
{
    // value points at the box's own state field, since the classes name it differently (Value,
    // mValue).
    Box box;
    box.resize(146, 12);
    box.open();
    std::vector<bool> seen;
    // Clicked records the value at the moment it fires, which shows that the toggle has already
    // happened.
    box.Clicked = [&] { seen.push_back(box.*value); };
    press(box, { 140, 6 }); // beside the LED counts too
    press(box, { 1, 1 });
    // The first press turns the box on and the second turns it off, with one Clicked for each.
    EXPECT_EQ(seen, (std::vector<bool> { true, false })) << name;

    // SetValue raises nothing, so an owner may put the value back inside its
    // own Clicked without being called again.
    seen.clear();
    box.Clicked = [&] {
        seen.push_back(box.*value);
        box.SetValue(false);
    };
    press(box, { 3, 3 });
    // There is only one entry, so setting the value back inside Clicked raised no second Clicked.
    EXPECT_EQ(seen, (std::vector<bool> { true })) << name;
    EXPECT_FALSE(box.*value) << name;
    box.SetValue(false);
    box.SetValue(true);
    // SetValue called outside a click raises nothing either.
    EXPECT_EQ(seen.size(), 1u) << name;
}

} // namespace

TEST(CheckBoxes, EachPressTogglesOnceThenRaisesOneClickedAndSetValueRaisesNothing)
{
    expectEachPressTogglesOnceThenRaisesOneClicked<LedCheckClassLb>(&LedCheckClassLb::Value, "LedCheckClassLb");
    expectEachPressTogglesOnceThenRaisesOneClicked<msCheckClass>(&msCheckClass::mValue, "msCheckClass");
    expectEachPressTogglesOnceThenRaisesOneClicked<LedCheckClass>(&LedCheckClass::Value, "LedCheckClass");
}

TEST(CheckBoxes, TheCaptionedBoxCentresItsLedOnAGroundWithTheCaptionAt24)
{
    LedCheckClassLb box;
    box.resize(140, 20);
    int opened = 0;
    // OpenMe runs once inside open() and can set the caption before the first paint.
    box.OpenMe = [&] {
        ++opened;
        box.Caption = "Auto Audition";
    };
    box.open();
    EXPECT_EQ(opened, 1);
    box.Value = true; // set directly before the first paint: shown at once

    QImage expected(140, 20, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        // The ground is 0x282828. The LED sits (20 - 12) / 2 = 4 from the top, and the caption
        // starts at x 24.
        p.fillRect(expected.rect(), QColor::fromRgb(0x282828));
        p.drawImage(0, 4, led(true));
        p.setFont(PixelFont::system(11));
        p.setPen(Qt::white);
        p.drawText(QPoint(24, 15), "Auto Audition");
    }
    EXPECT_EQ(firstDifference(renderAlone(box), expected), "");

    // Without a caption the LED stands at the top-left corner.
    box.Caption.clear();
    const QImage bare = renderAlone(box);
    // Without a caption the LED moves up to y 0, showing the same picture that sat at y 4 before.
    EXPECT_EQ(firstDifference(bare.copy(0, 0, 12, 12), part(expected, { 0, 4, 12, 12 })), "");
    // Below the LED the ground colour continues.
    EXPECT_EQ(bare.pixel(5, 17), 0xFF282828u);
}

TEST(CheckBoxes, TheCaptionedBoxRoundsItsLedTopTowardZero)
{
    const struct {
        int height;
        int tSize;
        int ledTop;
        int baseline;
    } cases[] = { { 16, 10, 2, 12 }, { 11, 10, 0, 10 } };
    for (const auto& c : cases) {
        LedCheckClassLb box;
        box.resize(120, c.height);
        box.Caption = "Use Loaded Data";
        box.tSize = c.tSize;
        box.open();
        QImage expected(120, c.height, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&expected);
            p.fillRect(expected.rect(), QColor::fromRgb(0x282828));
            p.drawImage(0, c.ledTop, led(false));
            p.setFont(PixelFont::system(c.tSize));
            p.setPen(Qt::white);
            p.drawText(QPoint(24, c.baseline), "Use Loaded Data");
        }
        EXPECT_EQ(firstDifference(renderAlone(box), expected), "") << "height " << c.height;
    }
}

TEST(CheckBoxes, TheMidiWindowBoxOpensAt20By20WithItsLedCentredOnAClearGround)
{
    msCheckClass box;
    // The laid-out size is overridden, because open() makes the box 20 by 20.
    box.resize(22, 16); // as the window lays it out
    box.open();
    EXPECT_EQ(box.size(), QSize(20, 20));
    box.mValue = true;
    const QImage picture = renderAlone(box);
    // (20 - 12) / 2 = 4, so the LED covers 4 to 15 on both axes and the corners stay transparent.
    EXPECT_EQ(firstDifference(picture.copy(4, 4, 12, 12), led(true)), "");
    EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(18, 18)), 0);
}

TEST(CheckBoxes, TheBareBoxOpens12HighAtItsLaidOutWidthWithItsLedAtTheCorner)
{
    LedCheckClass box;
    box.resize(146, 30);
    box.open();
    // The width of 146 is kept and the height is forced to 12.
    EXPECT_EQ(box.size(), QSize(146, 12));
    const QImage picture = renderAlone(box);
    EXPECT_EQ(firstDifference(picture.copy(0, 0, 12, 12), led(false)), "");
    // Beside its LED the bare box draws nothing.
    EXPECT_EQ(qAlpha(picture.pixel(60, 6)), 0);
}

TEST(ChannelSelector, OpensAt110By18AndShowsTheChannelItIsGiven)
{
    MChannelClass selector;
    selector.resize(120, 20);
    int opened = 0;
    QSize sizeSeenByOwner;
    selector.OpenMe = [&] {
        ++opened;
        sizeSeenByOwner = selector.size();
    };
    std::vector<int> changes;
    selector.Changed = [&](int n) { changes.push_back(n); };
    selector.open();
    EXPECT_EQ(opened, 1);
    // OpenMe still sees the laid-out size, so it runs before open() resizes the selector to 110 by
    // 18.
    EXPECT_EQ(sizeSeenByOwner, QSize(120, 20)); // OpenMe comes first
    EXPECT_EQ(selector.size(), QSize(110, 18));

    // Channel 0 reads All Channels, and other numbers are shown as given, even 23, which lies
    // beyond the menu's 16. SetChannel raises no Changed.
    selector.SetChannel(0);
    EXPECT_EQ(selector.Cap, "All Channels");
    selector.SetChannel(5);
    EXPECT_EQ(selector.Cap, "Channel 5");
    selector.SetChannel(23);
    EXPECT_EQ(selector.Cap, "Channel 23");
    EXPECT_TRUE(changes.empty());
}

TEST(ChannelSelector, PickingAnEntryRaisesChangedBeforeTheBoxShowsIt)
{
    MChannelClass selector;
    selector.open();
    selector.SetChannel(3);
    std::vector<std::pair<int, QString>> changes;
    selector.Changed = [&](int n) { changes.emplace_back(n, selector.Cap); };

    RecordingPrompts prompts;
    // The answers come in order: tag 109, a dismissal, 100, and then 116 twice.
    prompts.expectPopUpMenuTree(109)
        .expectPopUpMenuTree(Prompts::kNoChoice)
        .expectPopUpMenuTree(100)
        .expectPopUpMenuTree(116)
        .expectPopUpMenuTree(116);
    press(selector, { 50, 9 });
    ASSERT_FALSE(prompts.menus.empty());
    QStringList texts;
    std::vector<int> tags;
    for (const PopUpMenuEntry& e : prompts.menus[0]) {
        texts << e.text;
        tags.push_back(e.tag);
    }
    EXPECT_EQ(texts.size(), 17);
    EXPECT_EQ(texts.first(), "All Channels");
    EXPECT_EQ(texts[9], "Channel 9");
    EXPECT_EQ(texts.last(), "Channel 16");
    // Tags run from 100 for All Channels to 116 for Channel 16, so the channel is the tag minus
    // 100.
    EXPECT_EQ(tags.front(), 100);
    EXPECT_EQ(tags.back(), 116);
    EXPECT_EQ(selector.Cap, "Channel 9");

    press(selector, { 50, 9 }); // dismissed
    EXPECT_EQ(selector.Cap, "Channel 9");
    press(selector, { 50, 9 });
    press(selector, { 50, 9 });
    press(selector, { 50, 9 }); // the entry already shown still reports
    // Each report carries the caption from before the pick, so Changed fires before the box
    // updates its text. The dismissal reports nothing, and picking the entry already shown still
    // reports.
    EXPECT_EQ(changes,
        (std::vector<std::pair<int, QString>> {
            { 9, "Channel 3" }, { 0, "Channel 9" }, { 16, "All Channels" }, { 16, "Channel 16" } }));
}

TEST(ChannelSelector, DrawsItsTextAndArrowInABlackFramedBox)
{
    MChannelClass selector;
    selector.open();
    selector.SetChannel(9);
    QImage expected(110, 18, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        p.fillRect(expected.rect(), Qt::black);
        p.setPen(QColor::fromRgb(0xB6B6B6));
        // The frame runs from (0, 0) to (109, 17) inclusive, along the widget's outer edge.
        p.drawRect(0, 0, 109, 17);
        p.setFont(PixelFont::system(12));
        p.setPen(Qt::white);
        p.drawText(QPoint(5, 14), "Channel 9");
        for (int row = 0; row < 5; ++row)
            p.fillRect(96 + row, 7 + row, 9 - 2 * row, 1, QColor::fromRgb(0xC0C0C0));
    }
    const QImage picture = renderAlone(selector);
    EXPECT_EQ(firstDifference(picture, expected), "");
    // A triangle 9 wide (x 96..104) and 5 tall, each row one shorter at both ends.
    EXPECT_EQ(picture.pixel(96, 7), 0xFFC0C0C0u);
    EXPECT_EQ(picture.pixel(104, 7), 0xFFC0C0C0u);
    EXPECT_EQ(picture.pixel(105, 7), 0xFF000000u);
    EXPECT_EQ(picture.pixel(96, 8), 0xFF000000u);
    EXPECT_EQ(picture.pixel(103, 8), 0xFFC0C0C0u);
    EXPECT_EQ(picture.pixel(100, 11), 0xFFC0C0C0u);
    EXPECT_EQ(picture.pixel(99, 11), 0xFF000000u);
}
