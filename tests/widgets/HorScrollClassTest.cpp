/*
 * Drives a HorScrollClass with synthetic mouse and wheel events and with direct calls, then checks
 * its Value, the values seen at each Changed callback, and a few rendered pixels. The LengthBar
 * fixture sets every property before open(). It records bar.Value each time Changed fires, so
 * `changes` shows the order of value changes and how many there were. ListStandIn is a
 * ScrollListBox whose size comes from plain fields and which records each scroll request, so tests
 * can see how SetMax and SetPosition use a linked list box.
 */
#include "WidgetTestSupport.h"

#include "widgets/HorScrollClass.h"
#include "widgets/ScrollListBox.h"
#include "widgets/WidgetArtwork.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;

namespace {

// Each override answers from a field, so a test can reshape the list between SetMax calls, and
// scrolledTo keeps every requested row in order.
class ListStandIn : public ScrollListBox {
public:
    int rows = 0;
    int rowHeight = 16;
    int height = 160;
    std::vector<int> scrolledTo;
    int rowCount() const override { return rows; }
    int defaultRowHeight() const override { return rowHeight; }
    int listHeight() const override { return height; }
    void setScrollPosition(int row) override { scrolledTo.push_back(row); }
};

// The sequencer's length bar: 536 x 15, horizontal, Max 63, LargeChange 2.
class LengthBar : public testing::Test {
protected:
    void SetUp() override
    {
        bar.setGeometry(0, 0, 536, 15);
        bar.Orient = 1;
        bar.Max = 63;
        bar.LargeChange = 2;
        // The callback reads bar.Value when it fires, so each entry is the value after that change
        // and not the value the change was asked for.
        bar.Changed = [this] { changes.push_back(bar.Value); };
        bar.open();
    }
    void mouse(QEvent::Type type, QPoint at)
    {
        // On release no button is held any more; every other event type holds the left button, so
        // a move counts as a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), bar.mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }
    void wheel(int angle)
    {
        // Only a vertical angle delta is given, with no pixel delta, at the fixed point (5, 5).
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &event);
        // The accept flag is read after delivery, so it shows whether the bar took the event.
        lastWheelAccepted = event.isAccepted();
    }

    HorScrollClass bar;
    std::vector<int> changes;
    bool lastWheelAccepted = true;
};

} // namespace

TEST_F(LengthBar, PressesStepByOneOnTheEndsAndByLargeChangeOnTheTrack)
{
    bar.Value = 30;
    // At Value 30 the thumb starts at x 227. Presses at 10 and 525 hit the end squares and step by
    // one. Presses at 100 and 300 hit the track on either side of the thumb and step by
    // LargeChange. The press at 250 falls on the thumb and changes nothing.
    EXPECT_EQ(bar.CalculateTop(), 227);
    const struct {
        int x;
        int value;
    } cases[] = { { 10, 29 }, { 525, 31 }, { 100, 28 }, { 300, 32 }, { 250, 30 } };
    for (const auto& c : cases) {
        bar.Value = 30;
        changes.clear();
        mouse(QEvent::MouseButtonPress, { c.x, 7 });
        mouse(QEvent::MouseButtonRelease, { c.x, 7 });
        EXPECT_EQ(bar.Value, c.value) << "press at " << c.x;
        EXPECT_EQ(changes.size(), c.value == 30 ? 0u : 1u) << "press at " << c.x;
    }
}

TEST_F(LengthBar, ADragFromTheThumbCentresItOnThePointer)
{
    bar.Value = 30;
    mouse(QEvent::MouseButtonPress, { 250, 7 }); // on the thumb
    const struct {
        int x;
        int value;
    } drags[] = { { 250, 28 }, { 400, 50 }, { 520, 63 }, { 46, 0 }, { 20, 0 }, { -300, 0 }, { 900, 63 } };
    for (const auto& d : drags) {
        // y 40 lies below the 15-pixel bar, yet the drag still follows x. Values clamp to 0..63,
        // so x 20, -300 and 900 give the ends.
        mouse(QEvent::MouseMove, { d.x, 40 });
        EXPECT_EQ(bar.Value, d.value) << "drag to " << d.x;
    }
    mouse(QEvent::MouseButtonRelease, { 900, 40 });
    // Changed fires only when the value moves. The three drags that end at 0 leave one entry, and
    // 28 appears once although the first move sets it.
    EXPECT_EQ(changes, (std::vector<int> { 28, 50, 63, 0, 63 }));

    // A press off the thumb starts no drag.
    changes.clear();
    // After the drags the thumb sits at the right end (63), so x 100 is left of it. The press
    // steps down by LargeChange to 61, and the move after it drags nothing.
    mouse(QEvent::MouseButtonPress, { 100, 7 });
    mouse(QEvent::MouseMove, { 400, 7 });
    EXPECT_EQ(changes, (std::vector<int> { 61 }));
}

// SetPosition clamps to 0..Max first and compares the clamped value with the current one. For
// example, from 63 a request for 66 clamps to 63 and raises nothing, while from 5 a request for
// 100 becomes 63 and raises once.
TEST_F(LengthBar, SetPositionRaisesChangedOnceUnlessTheClampedValueIsTheSame)
{
    const struct {
        int start;
        int asked;
        int value;
        bool raised;
    } cases[] = {
        { 10, 20, 20, true },
        { 10, 10, 10, false },
        { 0, -5, 0, false },
        { 63, 66, 63, false },
        { 5, -5, 0, true },
        { 5, 100, 63, true },
    };
    for (const auto& c : cases) {
        bar.Value = c.start;
        changes.clear();
        bar.SetPosition(c.asked);
        EXPECT_EQ(bar.Value, c.value);
        EXPECT_EQ(changes.size(), c.raised ? 1u : 0u) << c.start << " -> " << c.asked;
    }
}

TEST_F(LengthBar, TheWheelStepsByOneIsNeverUsedAndAtAnEndRaisesNothing)
{
    bar.Value = 10;
    wheel(120); // turned away from the user: the framework's dy < 0 adds one
    EXPECT_EQ(bar.Value, 11);
    wheel(-120);
    EXPECT_EQ(bar.Value, 10);
    // The bar leaves the wheel event unaccepted even after using it.
    EXPECT_FALSE(lastWheelAccepted);

    changes.clear();
    bar.Value = 63;
    // At an end the turn is ignored: 63 stays 63 going up and 0 stays 0 going down, with no
    // Changed.
    wheel(120);
    bar.Value = 0;
    wheel(-120);
    EXPECT_EQ(bar.Value, 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(LengthBar, TheLengthBarOfThePageBarSizeFollowsTheSameSteps)
{
    bar.resize(209, 15);
    bar.Max = 7;
    bar.Value = 0;
    // The press is aimed 30 pixels into the thumb so that the moves after it drag. On this
    // 209-pixel bar with Max 7, x 97 gives 3 and the ends clamp to 0 and 7.
    mouse(QEvent::MouseButtonPress, { bar.CalculateTop() + 30, 7 });
    const struct {
        int x;
        int value;
    } drags[] = { { 97, 3 }, { 40, 0 }, { 208, 7 } };
    for (const auto& d : drags) {
        mouse(QEvent::MouseMove, { d.x, 7 });
        EXPECT_EQ(bar.Value, d.value) << d.x;
    }
}

TEST_F(LengthBar, ALinkedListBoxSetsTheRangeAndVisibilityAndScrollsAfterTheOwnerHeard)
{
    ListStandIn list;
    bar.LSB = &list;
    bar.show();

    list.rows = 25;
    bar.SetMax();
    // With 25 rows of 16 pixels in a 160-pixel list, SetMax gives Max 16, shows the bar and gives
    // it the list's height.
    EXPECT_EQ(bar.Max, 16);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.height(), 160);

    bar.Value = 0;
    // This check inside the callback makes the order visible: the owner hears Changed before the
    // list box is scrolled.
    bar.Changed = [&] { EXPECT_TRUE(list.scrolledTo.empty()); };
    bar.SetPosition(4);
    EXPECT_EQ(list.scrolledTo, std::vector<int>({ 4 }));

    // 8 rows of 16 pixels fit in 160 pixels, so SetMax leaves Max at 0 or below and hides the bar.
    list.rows = 8; // all rows fit: no range
    bar.SetMax();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_LE(bar.Max, 0);
}

TEST_F(LengthBar, WithoutARangePressDragAndWheelDoNothingAndTheThumbStaysAtTheStart)
{
    ListStandIn list;
    list.rows = 8;
    bar.LSB = &list;
    bar.Value = 0;
    bar.SetMax();
    ASSERT_LE(bar.Max, 0);
    changes.clear();
    // Presses on both end squares, the track and the thumb area, each followed by a drag and a
    // release, must all leave Value 0 without a single Changed.
    for (int x : { 3, 100, 30, 530 }) {
        mouse(QEvent::MouseButtonPress, { x, 7 });
        mouse(QEvent::MouseMove, { x + 200, 7 });
        mouse(QEvent::MouseButtonRelease, { x + 200, 7 });
    }
    wheel(-120);
    bar.SetPosition(5);
    EXPECT_EQ(bar.Value, 0);
    EXPECT_TRUE(changes.empty());

    // A list box whose rows have no height gives no range either.
    list.rowHeight = 0;
    // Because the list box's rows have no height, SetMax leaves the earlier Max of 3 in place
    // rather than resetting it.
    bar.Max = 3;
    bar.SetMax();
    EXPECT_EQ(bar.Max, 3);

    // The track with the thumb at its start: the thumb's grey edge at 16.
    bar.Max = -1;
    const QImage picture = renderAlone(bar);
    EXPECT_EQ(picture.pixel(16, 7), 0xFF808080u);
}

TEST(HorScrollClassVertical, EndSquaresStepByLargeChangeAndA32PixelBarHasNoTrack)
{
    HorScrollClass bar;
    bar.resize(16, 200);
    bar.Orient = 0;
    bar.Max = 20;
    bar.LargeChange = 5;
    // In vertical orientation the end squares step by LargeChange (5), not by one: 10 goes to 5 at
    // the top and back to 10 at the bottom.
    bar.Value = 10;
    bar.open();
    // Each press is sent without a release, and the local point serves as the global one too.
    const auto press = [&](int y) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(8, y), QPointF(8, y), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&bar, &event);
    };
    press(3);
    EXPECT_EQ(bar.Value, 5);
    press(198);
    EXPECT_EQ(bar.Value, 10);

    const QImage tall = renderAlone(bar);
    EXPECT_EQ(firstDifference(tall.copy(0, 0, 16, 16), WidgetArtwork::picture(WidgetArtwork::kScrollTop)), "");
    EXPECT_EQ(firstDifference(tall.copy(0, 184, 16, 16), WidgetArtwork::picture(WidgetArtwork::kScrollBottom)), "");

    bar.resize(16, 32);
    // At 32 pixels the two 16-pixel end squares fill the bar. Scroll_Ver then gives a null image,
    // and only the end artwork is drawn.
    EXPECT_TRUE(bar.Scroll_Ver().isNull());
    const QImage shortBar = renderAlone(bar);
    EXPECT_EQ(firstDifference(shortBar.copy(0, 0, 16, 16), WidgetArtwork::picture(WidgetArtwork::kScrollTop)), "");
}
