/*
 * Exercises the scroller LscrollClass through direct calls and through synthesized Qt mouse
 * events. It checks the value each press, drag, wheel turn or position change leaves, and how many
 * changes the bar reports. Each case builds a fresh Scroller, so neither values nor change counts
 * carry over between cases. FakeList stands in for a ScrollListBox, so SetMax's range, size and
 * visibility rules can be checked with chosen row counts and heights. Orient 0 makes a vertical
 * bar and 1 a horizontal one.
 */
#include "ControlTestFixture.h"

#include "controls/LscrollClass.h"
#include "widgets/ScrollListBox.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using DrawnScroller = ControlTest;

struct Scroller {
    // The host owns the bar through Qt parenting, so the bar is destroyed with it.
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    LscrollClass* bar = nullptr;
    int changes = 0;

    Scroller(int orient, int width, int height, int max, int largeChange)
    {
        host->resize(400, 600);
        bar = new LscrollClass(host.get());
        bar->setGeometry(10, 10, width, height);
        bar->Orient = orient;
        bar->Max = max;
        bar->LargeChange = largeChange;
        // The callback captures this, so a Scroller must stay where it was built.
        bar->Changed = [this] { ++changes; };
        // The host is shown so that isHidden on the bar reflects only what SetMax does.
        host->show();
    }
};

// A list the scroller can drive: rows of one height in a box.
class FakeList : public ScrollListBox {
public:
    int rows = 0;
    int rowHeight = 0;
    int height = 0;
    // Stays -1 until the bar first scrolls the list.
    int scrolledTo = -1;
    int rowCount() const override { return rows; }
    int defaultRowHeight() const override { return rowHeight; }
    int listHeight() const override { return height; }
    void setScrollPosition(int row) override { scrolledTo = row; }
};

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    // A release holds no button any more; presses and moves hold the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST_F(DrawnScroller, VerticalPressesStepOrTakeTheThumb)
{
    struct Case {
        int y;
        bool onThumb;
        int after;
    };
    // 16 x 274, Max 5, value 3: the thumb spans 136..178.
    const std::vector<Case> cases {
        { 136, true, 3 }, { 178, true, 3 }, { 179, false, 4 }, { 135, false, 2 }, { 5, false, 2 }, // top end square
        { 270, false, 4 }, // bottom end square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // A fresh scroller each time, so an earlier press cannot shift Value or changes.
        Scroller s(0, 16, 274, 5, 1);
        s.bar->Value = 3;
        EXPECT_EQ(s.bar->CalculateTop(), 136);
        EXPECT_EQ(s.bar->Mouse_Down(8, c.y), c.onThumb);
        EXPECT_EQ(s.bar->Value, c.after);
        // A change is reported only when the value actually moved.
        EXPECT_EQ(s.changes, c.after == 3 ? 0 : 1);
    }
}

TEST_F(DrawnScroller, ThumbDragCentresOnThePointerAndClamps)
{
    // The press at y 150 lands on the thumb at 136..178. Each move then centres the thumb on the
    // pointer: 157 keeps 3, while 237 and 20 go past the ends and clamp to 5 and 0.
    for (const auto& [y, position] : std::vector<std::pair<int, int>> { { 157, 3 }, { 237, 5 }, { 20, 0 } }) {
        SCOPED_TRACE(y);
        Scroller s(0, 16, 274, 5, 1);
        s.bar->Value = 3;
        sendMouse(*s.bar, QEvent::MouseButtonPress, { 8, 150 });
        sendMouse(*s.bar, QEvent::MouseMove, { 8, y });
        sendMouse(*s.bar, QEvent::MouseButtonRelease, { 8, y });
        EXPECT_EQ(s.bar->Value, position);
    }
    // The side panel's tall scroller.
    Scroller tall(0, 16, 474, 5, 1);
    tall.bar->Mouse_Drag(8, 437);
    EXPECT_EQ(tall.bar->Value, 5);
    tall.bar->Mouse_Drag(8, 37);
    EXPECT_EQ(tall.bar->Value, 0);
}

TEST_F(DrawnScroller, PositionIsClampedAndOnlyAChangeIsReported)
{
    Scroller s(0, 16, 274, 100, 10);
    // -5 clamps to 0, which equals the current value, so nothing is reported. 103 clamps to 100,
    // one change. 100 again is no change.
    s.bar->SetPosition(-5);
    EXPECT_EQ(s.bar->Value, 0);
    EXPECT_EQ(s.changes, 0);
    s.bar->SetPosition(103);
    EXPECT_EQ(s.bar->Value, 100);
    EXPECT_EQ(s.changes, 1);
    s.bar->SetPosition(100);
    EXPECT_EQ(s.changes, 1);

    s.bar->SetPosition(95);
    // The counter is reset after moving to 95. The track press adds LargeChange 10, giving 105,
    // which is clamped to 100 and reported once. The end-square press finds nothing to change.
    s.changes = 0;
    s.bar->Mouse_Down(8, 252); // below the thumb (206..248)
    EXPECT_EQ(s.bar->Value, 100);
    s.bar->Mouse_Down(8, 270); // bottom end square: already at the end
    EXPECT_EQ(s.bar->Value, 100);
    EXPECT_EQ(s.changes, 1);
}

TEST_F(DrawnScroller, WheelStepsOnceAgainstItsDirectionAndIsNeverHandled)
{
    Scroller s(0, 16, 274, 5, 1);
    s.bar->Value = 2;
    // The call returns false each time. A negative delta raises the value by one, a positive one
    // lowers it by one, and a purely horizontal delta does nothing.
    EXPECT_FALSE(s.bar->Mouse_Wheel(0, -3));
    EXPECT_EQ(s.bar->Value, 3);
    EXPECT_FALSE(s.bar->Mouse_Wheel(0, 2));
    EXPECT_EQ(s.bar->Value, 2);
    EXPECT_FALSE(s.bar->Mouse_Wheel(4, 0));
    EXPECT_EQ(s.bar->Value, 2);
}

TEST_F(DrawnScroller, HorizontalEndsStepOneAndTheTrackLargeChange)
{
    struct Case {
        int x;
        bool onThumb;
        int after;
    };
    // 280 x 16, Max 100, value 50: f = 2.06 in single precision is just
    // below, so the thumb spans 118..160.
    const std::vector<Case> cases {
        { 5, false, 49 },
        { 275, false, 51 },
        { 60, false, 40 },
        { 200, false, 60 },
        { 118, true, 50 },
        { 160, true, 50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Scroller s(1, 280, 16, 100, 10);
        s.bar->Value = 50;
        EXPECT_EQ(s.bar->CalculateTop(), 118);
        EXPECT_EQ(s.bar->Mouse_Down(c.x, 8), c.onThumb);
        EXPECT_EQ(s.bar->Value, c.after);
    }
    Scroller s(1, 280, 16, 100, 10);
    s.bar->Mouse_Drag(16 + 21 + 103, 8);
    EXPECT_EQ(s.bar->Value, 50);
}

TEST_F(DrawnScroller, HorizontalThumbCarriesTheOwnersCaptionCentred)
{
    Scroller s(1, 280, 16, 100, 10);
    s.bar->Value = 50;
    // Track positions are 16 less than bar positions: the thumb at 118..160 on the bar is at
    // 102..144 in this picture.
    const QImage plain = s.bar->Scroll_Hor();
    EXPECT_EQ(plain.size(), QSize(248, 16));
    s.bar->GetCaption = [] { return QStringLiteral("50 %"); };
    const QImage captioned = s.bar->Scroll_Hor();
    // Only the caption differs between the two pictures, so the changed pixels are the text alone.
    const std::vector<QPoint> changed = differingPixels(plain, captioned);
    ASSERT_FALSE(changed.empty());
    // Thumb at 102..144 in the track; the text lies on it, above baseline 12.
    int left = 1000;
    int right = -1;
    for (const QPoint& p : changed) {
        EXPECT_GE(p.x(), 102);
        EXPECT_LT(p.x(), 144);
        EXPECT_LE(p.y(), 12);
        left = std::min(left, p.x());
        right = std::max(right, p.x());
    }
    // (102 + 144) / 2 = 123 is the thumb's centre, with three pixels allowed for glyph shapes.
    EXPECT_NEAR((left + right) / 2.0, 123.0, 3.0);
    // Drawn in white: the strongest text pixel is (nearly) white.
    int brightest = 0;
    for (const QPoint& p : changed) {
        const QRgb c = captioned.pixel(p);
        // Each pixel's weakest channel measures its whiteness; the best such value must be near
        // 255.
        brightest = std::max(brightest, std::min({ qRed(c), qGreen(c), qBlue(c) }));
    }
    EXPECT_GE(brightest, 0xE0);
}

TEST_F(DrawnScroller, LinkedListSetsRangeVisibilityAndFollowsThePosition)
{
    Scroller s(0, 16, 100, 100, 10);
    FakeList list;
    list.rows = 35;
    list.rowHeight = 20;
    list.height = 240;
    s.bar->LSB = &list;
    // SetMax takes its range and its height from the linked list.
    s.bar->SetMax();
    EXPECT_FALSE(s.bar->isHidden());
    EXPECT_EQ(s.bar->Max, 24);
    EXPECT_EQ(s.bar->height(), 240);
    // A press low in the track, below the thumb at 0, adds LargeChange 10. The new position is
    // passed on to the list.
    s.bar->Mouse_Down(8, 235);
    EXPECT_EQ(s.bar->Value, 10);
    EXPECT_EQ(list.scrolledTo, 10);

    // Twelve rows of 20 exactly fill the 240-high list, leaving nothing to scroll, so the bar
    // hides.
    list.rows = 12;
    s.bar->SetMax();
    EXPECT_TRUE(s.bar->isHidden());

    // Rows of no height: range and visibility stay as they were.
    list.rows = 35;
    // Made visible first, so that SetMax leaving visibility unchanged can be seen.
    s.bar->setVisible(true);
    s.bar->Max = 7;
    list.rowHeight = 0;
    s.bar->SetMax();
    EXPECT_EQ(s.bar->Max, 7);
    EXPECT_FALSE(s.bar->isHidden());

    // The morpher writes the position directly, without an event.
    s.changes = 0;
    // A plain member write bypasses Changed.
    s.bar->Value = 4;
    EXPECT_EQ(s.changes, 0);
}

TEST_F(DrawnScroller, DegenerateSizesAndRangesStayCalm)
{
    Scroller none(0, 16, 274, 0, 1);
    // With a range of 0 or below, the thumb sits at 16 and drags leave the value at 0, with no
    // division by the range breaking it.
    EXPECT_EQ(none.bar->CalculateTop(), 16);
    none.bar->Mouse_Drag(8, 200);
    EXPECT_EQ(none.bar->Value, 0);
    Scroller negative(1, 280, 16, -3, 1);
    EXPECT_EQ(negative.bar->CalculateTop(), 16);
    negative.bar->Mouse_Drag(200, 8);
    EXPECT_EQ(negative.bar->Value, 0);

    Scroller shortVertical(0, 16, 20, 5, 1);
    // Bars too short or too narrow for their end squares still give a picture of at least one
    // pixel.
    EXPECT_EQ(shortVertical.bar->Scroll_Ver().height(), 10);
    Scroller narrow(1, 30, 16, 5, 1);
    EXPECT_EQ(narrow.bar->Scroll_Hor().width(), 1);
    // Painting them must not fail.
    EXPECT_FALSE(shortVertical.bar->grab().isNull());
    EXPECT_FALSE(narrow.bar->grab().isNull());
}
