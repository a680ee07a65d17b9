/*
 * Runs each of VerticalScroller's Details flags through a small observation twice: once with
 * default Details and once with only that flag changed. The two results must differ as tabled. A
 * test subclass supplies a fixed height and counts scrollChanged calls as repaints.
 */
#include "widgets/VerticalScroller.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A list `height` px high that counts its repaints.
class Scroller : public VerticalScroller {
public:
    // Rows and RowHeight are set before SetMax, so Max already reflects them when a case observes
    // the scroller.
    Scroller(const Details& details, int height, int rows, int rowHeight)
        : VerticalScroller(details)
        , height_(height)
    {
        Rows = rows;
        RowHeight = rowHeight;
        SetMax();
    }
    using VerticalScroller::dragThumb;
    using VerticalScroller::pressBar;

    int repaints = 0;

protected:
    int scrollHeight() const override { return height_; }
    // Every scrollChanged call counts as one repaint, so cases can tell whether a change redrew
    // the list.
    void scrollChanged() override { ++repaints; }

private:
    int height_;
};

} // namespace

// The lists keep apart where their copies of the arithmetic differed; each
// detail shows on a list where only that detail decides.
TEST(VerticalScroller, EachDetailDecidesOnlyWhereTheListsDiffered)
{
    using Details = VerticalScroller::Details;
    struct Case {
        const char* what;
        Details first;
        Details second;
        std::function<int(const Details&)> observe;
        int fromFirst;
        int fromSecond;
    };
    const Case cases[] = {
        { "the range of a list without a row height", Details {}, Details { .hiddenWithoutRowHeight = false },
            [](const Details& d) {
                Scroller s(d, 300, 5, 0);
                // -100 marks a hidden scroller. With hiddenWithoutRowHeight off, 5 rows without a
                // row height give Max 6.
                return s.scrollVisible ? s.Max : -100;
            },
            -100, 6 },
        { "the thumb of a list shorter than its travel", Details {}, Details { .shortListHoldsThumb = false },
            [](const Details& d) {
                Scroller s(d, 60, 10, 20); // Max 8, a step of -14 / 8
                s.Value = 4;
                // At Value 4 the step of -14 / 8 gives 4 × -14 / 8 = -7. The default holds the
                // thumb at 0 instead.
                return s.CalculateTop();
            },
            0, -7 },
        { "a press 50 px down the track at position 0", Details {}, Details { .thumbPressOffset = 0 },
            [](const Details& d) {
                Scroller s(d, 300, 40, 20);
                // By default the press at 50 px is reported as handled, giving -1. With
                // thumbPressOffset 0 it moves Value to 10.
                return s.pressBar(50) ? -1 : s.Value;
            },
            -1, 10 },
        { "a press on the thumb once the rows fit", Details {}, Details { .pressRechecksBar = true },
            [](const Details& d) {
                Scroller s(d, 300, 40, 20);
                // Rows drops to 2 without another SetMax call. Only pressRechecksBar makes the
                // press notice that the rows now fit.
                s.Rows = 2;
                return s.pressBar(30) ? 1 : 0;
            },
            1, 0 },
        { "a position asked of an empty list", Details {}, Details { .emptyClampsToMax = true },
            [](const Details& d) {
                Scroller s(d, 300, 0, 20);
                s.TopIndex = 3;
                s.SetPosition(5);
                // The result packs repaints × 10 + TopIndex. 3 means nothing happened, and 10
                // means one repaint with TopIndex 0.
                return s.repaints * 10 + s.TopIndex;
            },
            3, 10 },
        { "a new top row", Details {}, Details { .repaintOnTopIndex = true },
            [](const Details& d) {
                Scroller s(d, 300, 40, 20);
                s.setTopIndex(4);
                // The result packs TopIndex × 10 + repaints. 40 means the top row moved silently,
                // and 41 means it also repainted once.
                return s.TopIndex * 10 + s.repaints;
            },
            40, 41 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.observe(c.first), c.fromFirst) << c.what;
        EXPECT_EQ(c.observe(c.second), c.fromSecond) << c.what;
    }
}
