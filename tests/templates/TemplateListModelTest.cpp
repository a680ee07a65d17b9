/*
 * Drives TemplateListModel directly, without a widget, to pin down its scroll range, thumb
 * position, hit testing, keyboard and wheel steps and column lookup. Each List opens a 400 × 322
 * model with the filter column widths, follows a row count and computes its range with SetMax,
 * then installs recorders for value changes, menu requests and repaints. Selection lives in Row
 * and the scroll position in TopIndex and Value, which the tests expect to move together.
 */
#include "templates/TemplateListModel.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// Six column slots of 40, 140, 140, 20 and 20 pixels, the last one empty, so columns start at x 0,
// 40, 180, 320 and 340.
constexpr std::array<int, TemplateListModel::kColumnSlots> kFilterWidths { 40, 140, 140, 20, 20, 0 };
// Key codes that the model reads as Down and Up.
constexpr int kDown = 31;
constexpr int kUp = 30;

// An opened list with its events recorded.
struct List {
    // The default height of 322 holds 322 / 46 = 7 rows; with the width of 400, presses past x 380
    // fall in the scroll zone.
    List(int rows, int height = 322, int width = 400)
    {
        model.width = width;
        model.height = height;
        model.open(kFilterWidths);
        model.followCount(rows);
        model.SetMax();
        // The hooks capture this, so a List must not be moved once built.
        model.ValueChanged = [this](int row) { changes.push_back(row); };
        model.Pop_Menu = [this](int row, int column, int x, int y) { menus.emplace_back(row, column, x, y); };
        model.repaint = [this] { ++repaints; };
    }
    void scrollTo(int top)
    {
        // The assertion catches a case whose starting top was silently clamped.
        model.SetPosition(top);
        ASSERT_EQ(model.TopIndex, top);
    }
    TemplateListModel model;
    std::vector<int> changes;
    std::vector<std::tuple<int, int, int, int>> menus;
    int repaints = 0;
};

} // namespace

TEST(TemplateListModel, TheBarShowsOnlyWhenRowsDoNotFitAndTheThumbStepIsSinglePrecision)
{
    struct Case {
        int rows;
        bool bar;
        int max;
    };
    // With the bar shown, Max is rows minus 6 (8 → 2, 12 → 6, 20 → 14); 7 rows fit exactly, so no
    // bar shows.
    for (const Case& c : { Case { 7, false, 6 }, Case { 8, true, 2 }, Case { 12, true, 6 }, Case { 20, true, 14 } }) {
        List list(c.rows);
        EXPECT_EQ(list.model.visibleRows(), 7);
        EXPECT_EQ(list.model.scrollVisible, c.bar) << c.rows;
        EXPECT_EQ(list.model.Max, c.max) << c.rows;
    }

    List list(12);
    list.model.Value = 3;
    // The thumb travels 248 pixels, which is 322 minus two 16-pixel arrows and the 42-pixel thumb.
    // With Max 6 each step is 248 / 6 as a float, 41.333332, and 3 steps give 123.99999, truncated
    // to 123.
    EXPECT_EQ(list.model.CalculateTop(), 123);
    // One short of the 248-pixel travel: 248 / 6 is rounded to a float.
    list.model.Value = 6;
    EXPECT_EQ(list.model.CalculateTop(), 247);
}

TEST(TemplateListModel, PositionsStayWithinTheRangeAndAnUnchangedOneRepaintsNothing)
{
    List list(12);
    list.scrollTo(3);
    const int repaints = list.repaints;
    // Setting the position already held triggers no repaint.
    list.model.SetPosition(3);
    EXPECT_EQ(list.repaints, repaints);

    // Out-of-range positions clamp to 0 and Max, and TopIndex follows Value.
    list.model.SetPosition(-5);
    EXPECT_EQ(list.model.Value, 0);
    EXPECT_EQ(list.model.TopIndex, 0);
    list.model.SetPosition(50);
    EXPECT_EQ(list.model.Value, 6);
    EXPECT_EQ(list.model.TopIndex, 6);

    // An empty collection hides the list and keeps its rows; a count shows it.
    EXPECT_FALSE(list.model.followCount(0));
    EXPECT_EQ(list.model.Rows, 12);
    EXPECT_TRUE(list.model.followCount(9));
    EXPECT_EQ(list.model.Rows, 9);

    // A reset clears the selection and scrolls back, also repainting.
    list.model.Row = 4;
    list.model.ResetTopIndex();
    EXPECT_EQ(list.model.Row, -1);
    EXPECT_EQ(list.model.TopIndex, 0);
    EXPECT_EQ(list.model.Value, 0);
}

TEST(TemplateListModel, PressesOnTheRowsSelectOrAskForTheMenu)
{
    struct Case {
        int rows;
        int top;
        int x;
        int y;
        int selected;
    };
    // y / 46 gives the row counted from TopIndex: 150 / 46 = 3, so row 3 at top 0 and row 7 at top
    // 4. With 4 rows, y 300 would be row 6 and clamps to the last row, 3.
    const Case cases[] = {
        { 20, 0, 50, 150, 3 }, { 20, 4, 50, 150, 7 }, { 4, 0, 50, 300, 3 }, // below the last row: the last row
        { 20, 0, 380, 10, 0 }, // the rows reach x W - 20
    };
    for (const Case& c : cases) {
        List list(c.rows);
        if (c.top != 0)
            list.scrollTo(c.top);
        // A press on the rows returns false, starting no drag, and reports the row through
        // ValueChanged.
        EXPECT_FALSE(list.model.press(c.x, c.y, false));
        EXPECT_EQ(list.model.Row, c.selected) << c.y;
        EXPECT_EQ(list.changes, std::vector<int> { c.selected });
    }

    List list(20);
    list.model.press(50, 60, false);
    // Pressing the selected row again reports it again.
    list.model.press(50, 60, false);
    EXPECT_EQ(list.changes, (std::vector<int> { 1, 1 }));
    // A right press asks for the menu with row 2 (100 / 46), column 2 (x 200 lies in 180 to 319)
    // and the press point, without selecting or reporting anything.
    EXPECT_FALSE(list.model.press(200, 100, true));
    EXPECT_EQ(list.model.Row, 1);
    EXPECT_EQ(list.changes.size(), 2u);
    ASSERT_EQ(list.menus.size(), 1u);
    EXPECT_EQ(list.menus[0], std::make_tuple(2, 2, 200, 100));

    // With no rows, and in the scroll zone of a hidden bar, nothing happens.
    List empty(0);
    EXPECT_FALSE(empty.model.press(50, 50, false));
    List fits(5);
    // With 5 rows no bar shows, so x 381 hits neither the rows nor a bar, and nothing repaints.
    EXPECT_FALSE(fits.model.press(381, 50, false));
    EXPECT_EQ(fits.model.Row, -1);
    EXPECT_TRUE(empty.changes.empty() && fits.changes.empty());
    EXPECT_EQ(fits.repaints, 0);
}

TEST(TemplateListModel, TheBarStepsByTenAndTheThumbDragFollowsThePointer)
{
    struct Press {
        int y;
        int value;
        bool drag;
    };
    // At x 390, in the bar: y 10 hits the top arrow, already at 0. Both y 315 on the bottom arrow
    // and y 100 on the track below the thumb step by 10. y 40 lands on the thumb, which spans 16
    // to 57, and returns true to start a drag without moving.
    for (const Press& p :
        { Press { 10, 0, false }, Press { 315, 10, false }, Press { 100, 10, false }, Press { 40, 0, true } }) {
        List list(20);
        EXPECT_EQ(list.model.press(390, p.y, false), p.drag) << p.y;
        EXPECT_EQ(list.model.Value, p.value) << p.y;
        EXPECT_EQ(list.model.TopIndex, p.value) << p.y;
        // Bar presses never select a row.
        EXPECT_EQ(list.model.Row, -1);
    }

    struct Drag {
        int y;
        int value;
    };
    List list(20);
    // A drag maps the pointer to a position clamped to 0..Max, even with no press before it: y 10
    // gives 0 and y 400 gives Max 14.
    for (const Drag& d : { Drag { 150, 6 }, Drag { 10, 0 }, Drag { 400, 14 } }) {
        list.model.drag(d.y);
        EXPECT_EQ(list.model.Value, d.value) << d.y;
        EXPECT_EQ(list.model.TopIndex, d.value) << d.y;
    }
}

TEST(TemplateListModel, ArrowKeysWalkTheSelectionAndScrollByTheSumRule)
{
    List list(20);
    // With no selection, Down picks row 0; rows 0 to 6 are the 7 visible ones, so the top stays at
    // 0.
    for (int row = 0; row <= 6; ++row) {
        EXPECT_TRUE(list.model.key(kDown));
        EXPECT_EQ(list.model.Row, row);
        EXPECT_EQ(list.model.TopIndex, 0);
    }
    // Row 7 is just past the view, so the top moves to 1 to keep it as the last visible row.
    list.model.key(kDown);
    EXPECT_EQ(list.model.Row, 7);
    EXPECT_EQ(list.model.TopIndex, 1);
    for (int k = 0; k < 30; ++k)
        list.model.key(kDown);
    EXPECT_EQ(list.model.Row, 19);
    // The top follows as row minus 6, so row 19 gives 19 - 6 = 13.
    EXPECT_EQ(list.model.TopIndex, 13); // one short of Max 14
    // The 20 ValueChanged calls cover rows 0 to 19; Down on the last row reports nothing.
    EXPECT_EQ(list.changes.size(), 20u); // none once the last row is selected
    // Other keys, such as a letter or 13, return false.
    EXPECT_FALSE(list.model.key('a'));
    EXPECT_FALSE(list.model.key(13));

    struct Case {
        int top;
        int row;
        int key;
        int selected;
        int scrolled;
    };
    // Each case starts from a scrolled top and a selection. Codes 28 and 29 step the selection up
    // and down like kUp and kDown. The second case expects Down from no selection to select row 0
    // while the top advances by one.
    const Case cases[] = {
        { 5, 5, kDown, 6, 6 },
        { 5, -1, kDown, 0, 6 }, // row 0 lies above the top row
        { 6, 6, kUp, 5, 5 },
        { 0, -1, kUp, 0, 0 },
        { 3, 10, 28, 9, 3 },
        { 3, 10, 29, 11, 4 },
    };
    for (const Case& c : cases) {
        List keys(20);
        keys.scrollTo(c.top);
        keys.model.Row = c.row;
        keys.model.key(c.key);
        EXPECT_EQ(keys.model.Row, c.selected) << c.top << " " << c.row;
        EXPECT_EQ(keys.model.TopIndex, c.scrolled) << c.top << " " << c.row;
        EXPECT_EQ(keys.model.Value, c.scrolled);
        // Every case reports exactly one change: the new row.
        EXPECT_EQ(keys.changes, std::vector<int> { c.selected });
    }
}

TEST(TemplateListModel, TheWheelScrollsOneRowItsSenseChosenByTheLastMove)
{
    List list(20);
    list.scrollTo(5);
    // Here a negative step scrolls toward the first rows.
    EXPECT_TRUE(list.model.wheel(-1)); // a Qt angle delta of +120
    EXPECT_EQ(list.model.TopIndex, 4);
    EXPECT_EQ(list.model.Value, 4);
    // Once the pointer has moved to x 390, over the bar, the same step of -1 scrolls the other
    // way, so two steps take the top from 4 to 6.
    list.model.move(390);
    list.model.wheel(-1);
    list.model.wheel(-1);
    EXPECT_EQ(list.model.TopIndex, 6);
    EXPECT_EQ(list.model.Value, 6);
    // Moving back to x 100, over the rows, makes a step of +1 scroll down, and 20 steps stop at
    // Max 14.
    list.model.move(100);
    for (int k = 0; k < 20; ++k)
        list.model.wheel(1);
    EXPECT_EQ(list.model.TopIndex, 14); // the wheel reaches Max

    List fits(7);
    // When all rows fit, the wheel is still reported as handled but neither scrolls nor repaints.
    EXPECT_TRUE(fits.model.wheel(1));
    EXPECT_EQ(fits.model.TopIndex, 0);
    EXPECT_EQ(fits.repaints, 0);
}

TEST(TemplateListModel, ColumnsAndProgramSideSelection)
{
    List list(4);
    // Pairs of an x and its expected column: each column's start belongs to it, and x 500 still
    // gives column 4.
    const std::pair<int, int> columns[] = { { 0, 0 }, { 39, 0 }, { 40, 1 }, { 100, 1 }, { 179, 1 }, { 180, 2 },
        { 200, 2 }, { 325, 3 }, { 345, 4 }, { 500, 4 } };
    for (const auto& [x, column] : columns)
        EXPECT_EQ(list.model.find_column(x), column) << x;

    // ListIndex clamps 7 to the last row, 3, and -2 to no selection; unlike a press or a key, it
    // reports no change.
    list.model.ListIndex(7);
    EXPECT_EQ(list.model.Row, 3);
    list.model.ListIndex(-2);
    EXPECT_EQ(list.model.Row, -1);
    EXPECT_TRUE(list.changes.empty());
}

TEST(TemplateListModel, DegenerateListsKeepEveryPositionInRange)
{
    // One row high: the track is shorter than the thumb.
    List low(20, 46);
    // A 46-pixel height shows one row, so with 20 rows the bar shows and Max is 20.
    ASSERT_TRUE(low.model.scrollVisible);
    ASSERT_EQ(low.model.Max, 20);
    // 46 minus two 16-pixel arrows is shorter than the 42-pixel thumb, so the thumb sits at 0.
    EXPECT_EQ(low.model.CalculateTop(), 0);
    for (int y : { -20, 0, 10, 16, 20, 30, 31, 45, 60, 200 }) {
        for (int k = 0; k < 3; ++k) {
            // Each y is pressed on the bar three times; whenever a press starts a drag, the
            // pointer is dragged to three times y, reaching far outside the list.
            if (low.model.press(390, y, false))
                low.model.drag(y * 3);
            EXPECT_GE(low.model.Value, 0) << y;
            EXPECT_LE(low.model.Value, low.model.Max) << y;
            EXPECT_EQ(low.model.TopIndex, low.model.Value) << y;
        }
    }

    // A selection left past the rows marks none; the next press or key
    // selects inside the list.
    List shrunk(3);
    // Row 3 is one past the last of the 3 rows.
    shrunk.model.Row = 3;
    shrunk.model.key(kDown);
    EXPECT_EQ(shrunk.model.Row, 2);
    shrunk.model.Row = 3;
    shrunk.model.key(kUp);
    EXPECT_EQ(shrunk.model.Row, 2);
    shrunk.model.Row = 3;
    shrunk.model.press(10, 10, false);
    EXPECT_EQ(shrunk.model.Row, 0);

    // The bar found gone by a press after the rows shrank does nothing.
    List gone(20);
    // Rows is shrunk by hand without SetMax, so the press judges the bar by the current rows, and
    // at y 300 it neither scrolls nor starts a drag.
    gone.model.Rows = 3;
    EXPECT_FALSE(gone.model.press(390, 300, false));
    EXPECT_EQ(gone.model.Value, 0);

    // Before the list opens nothing reacts.
    TemplateListModel closed;
    // Never opened: the model is given a size and rows, but open is never called.
    closed.width = 400;
    closed.height = 322;
    closed.Rows = 5;
    EXPECT_FALSE(closed.press(10, 10, false));
    EXPECT_FALSE(closed.key(kDown));
    // Increment and wheel leave TopIndex unmoved on a closed model, though wheel still reports the
    // event as handled.
    closed.Increment(1);
    EXPECT_TRUE(closed.wheel(-1));
    EXPECT_EQ(closed.Row, -1);
    EXPECT_EQ(closed.TopIndex, 0);
}
