/*
 * Drives the grid with simulated presses, moves, wheel turns and keys, then reads its public
 * fields (Row, TopIndex, Value, Max, scrollVisible) and the GridOwner's recorded changes and
 * double clicks. Most tests share a style-1 fixture of 212 x 154 filled through fillRows, which
 * also clears the selection. Style-0 and row-height-less grids are built by hand. Presses are
 * timed by a PressClock: clock.apart() goes before a press that must count as a fresh single
 * press, while advancing the clock by hand is what tests double clicks.
 */
#include "GridTestSupport.h"

#include "base/App_DoubleClick.h"
#include "model/Bank_Module.h"
#include "widgets/ZubGridCont.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace GridTestSupport;

namespace {

// A picker of the genetics page: style 1, 212 x 154 (V = 7 whole rows).
class GridTest : public testing::Test {
protected:
    // Geometry and Style are set before open(), which derives the row layout from them: 22 px
    // rows, one column and 127 rows for style 1, so 154 / 22 gives 7 whole visible rows.
    void SetUp() override
    {
        grid.setGeometry(0, 0, 212, 154);
        grid.Style = 1;
        grid.open();
    }
    void fill(int rows) { fillRows(grid, rows); }
    // Each call is spaced from the previous press by the clock, so two pressAt calls on the same
    // row are two single presses and never a double click.
    void pressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.apart();
        press(grid, at, button);
        release(grid, at, button);
    }
    // Scrolled to `position` as a user would leave it.
    void scrollTo(int position)
    {
        // Both the bar (Value) and the list (TopIndex) must follow SetPosition, so a test starts
        // from a consistent scroll state.
        grid.SetPosition(position);
        ASSERT_EQ(grid.Value, position);
        ASSERT_EQ(grid.TopIndex, position);
    }

    PressClock clock;
    ZubGridCont grid;
    // Declared after grid, so it is constructed from an already built grid and, by reverse member
    // order, destroyed before it.
    GridOwner owner { grid };
};

} // namespace

TEST_F(GridTest, OpeningSetsUpStyleOneAndTheBarFollowsTheRowCount)
{
    EXPECT_EQ(grid.RowHeight, 22);
    EXPECT_EQ(grid.Cols, 1);
    EXPECT_EQ(grid.Rows, 127);
    EXPECT_EQ(grid.visibleRows(), 7);
    EXPECT_FALSE(grid.acceptDrops());

    // With the bar shown, Max is rows - 7 + 1: 30 rows give 24, one past position 23 where row 29
    // sits at the bottom. The bar shows only above 7 rows, and a hidden bar leaves Max at rows -
    // 1, so 0 rows give -1.
    const struct {
        int rows;
        bool shown;
        int max;
    } cases[] = { { 99, true, 93 }, { 30, true, 24 }, { 9, true, 3 }, { 8, true, 2 }, { 7, false, 6 }, { 6, false, 5 },
        { 0, false, -1 } };
    for (const auto& c : cases) {
        fill(c.rows);
        EXPECT_EQ(grid.scrollVisible, c.shown) << c.rows << " rows";
        EXPECT_EQ(grid.Max, c.max) << c.rows << " rows";
        EXPECT_EQ(grid.Row, -1);
    }
}

TEST_F(GridTest, ThumbSitsAndDragsInSinglePrecisionSteps)
{
    fill(30); // Max 24: one position is 80 / 24 px
    scrollTo(10);
    // The track between the two 16 px end squares is 122 px, and the 42 px thumb (49..91) leaves
    // 80 px of travel. Position 10 gives 10 * 80 / 24 = 33.3, truncated to 33, so the thumb's top
    // is 16 + 33 = 49.
    EXPECT_EQ(ZubGridCont::kEndSquare + grid.CalculateTop(), 49);

    press(grid, { 205, 60 }); // on the thumb (49..91)
    EXPECT_TRUE(grid.drag_On);
    const struct {
        int y;
        int position;
    } drags[] = { { 80, 12 }, { 110, 21 }, { 37, 0 }, { 90, 15 }, { 20, 0 }, { -50, 0 }, { 400, 24 } };
    // The expected positions match the pointer being taken as the thumb's centre. For y 80 that is
    // (80 - 21 - 16) * 24 / 80 = 12.9, truncated to 12, and y 110 gives 21.9, truncated to 21.
    // Results outside 0..Max are clamped, so -50 gives 0 and 400 gives 24.
    for (const auto& d : drags) {
        drag(grid, { 205, d.y });
        EXPECT_EQ(grid.Value, d.position) << "y " << d.y;
        EXPECT_EQ(grid.TopIndex, d.position) << "y " << d.y;
    }
    release(grid, { 205, 400 });
    EXPECT_TRUE(owner.changes.empty()) << "scrolling selects nothing";
}

TEST_F(GridTest, ScrollZonePressesStepOnceAndOnlyTheThumbStartsADrag)
{
    fill(30);
    const struct {
        int y;
        int position;
        bool thumb;
    } presses[] = { { 5, 0, false }, { 30, 0, false }, { 120, 20, false }, { 150, 20, false }, { 60, 10, true },
        { 91, 10, true } };
    // x 200 lies in the bar's columns 196..211. From position 10 each end square and each side of
    // the track moves by 10, clamped at 0, while the thumb itself (y 60 or 91) only starts a drag.
    for (const auto& p : presses) {
        scrollTo(10);
        clock.apart();
        press(grid, { 200, p.y });
        // Holding the button repeats nothing.
        clock.clock.advance(2000);
        // Two seconds pass with the button still down; Value must still show a single step.
        settle();
        EXPECT_EQ(grid.Value, p.position) << "y " << p.y;
        EXPECT_EQ(grid.drag_On, p.thumb) << "y " << p.y;
        release(grid, { 200, p.y });
    }
    // LargeChange steps the end squares only; the track always steps 10.
    grid.LargeChange = 3;
    scrollTo(10);
    pressAt({ 200, 5 });
    EXPECT_EQ(grid.Value, 7);
    // After the top square the Value is 7, so the thumb spans 39..81 and y 120 falls below it; the
    // track adds 10, not LargeChange.
    pressAt({ 200, 120 });
    EXPECT_EQ(grid.Value, 17);
    EXPECT_TRUE(owner.changes.empty());

    // With the bar hidden the zone does nothing at all.
    fill(6);
    // With 6 rows the bar is hidden, yet a press at x 200 still selects no row, even though y 60
    // would be row 2.
    pressAt({ 200, 60 });
    EXPECT_EQ(grid.Value, 0);
    EXPECT_EQ(grid.Row, -1);
}

TEST_F(GridTest, TheWheelScrollsOneRowAndTurnsOppositeWaysOverListAndBar)
{
    fill(30);
    move(grid, { 50, 50 });
    // Over the list, a negative delta scrolls down one row. Over the bar, the same direction
    // scrolls up, and every turn reports itself consumed even when nothing can move.
    EXPECT_TRUE(wheel(grid, -120));
    EXPECT_EQ(grid.TopIndex, 1);
    EXPECT_TRUE(wheel(grid, 120));
    EXPECT_EQ(grid.TopIndex, 0);
    EXPECT_TRUE(wheel(grid, 120)) << "consumed at the top too";
    EXPECT_EQ(grid.TopIndex, 0);

    move(grid, { 200, 50 }); // over the scroll zone
    EXPECT_TRUE(wheel(grid, 120));
    EXPECT_EQ(grid.TopIndex, 1);
    EXPECT_TRUE(wheel(grid, -120));
    EXPECT_EQ(grid.TopIndex, 0);

    // The wheel reaches Max, one row past the last row at the bottom.
    scrollTo(23);
    move(grid, { 50, 50 });
    wheel(grid, -120);
    EXPECT_EQ(grid.Value, 24);
    wheel(grid, -120);
    EXPECT_EQ(grid.Value, 24);

    // A hidden bar: consumed, nothing moves.
    fill(6);
    EXPECT_TRUE(wheel(grid, -120));
    EXPECT_EQ(grid.TopIndex, 0);
    EXPECT_TRUE(owner.changes.empty());
}

TEST_F(GridTest, TheWheelAtTheTopDoesNotRepaint)
{
    fill(30);
    grid.show();
    settle();
    PaintCounter paints(grid);
    move(grid, { 50, 50 });
    // Turning up at position 0 changes nothing, so no repaint may be scheduled; the following turn
    // down does move and must repaint.
    wheel(grid, 120);
    settle();
    EXPECT_EQ(paints.count, 0);
    wheel(grid, -120);
    settle();
    EXPECT_GE(paints.count, 1);
}

TEST_F(GridTest, ArrowKeysSelectAndScrollOneRowAtATime)
{
    fill(30);
    grid.ListIndex(6);
    // Row 7 is past the bottom of rows 0..6, so the list scrolls by exactly one. ListIndex raised
    // no change; only the key did.
    EXPECT_TRUE(key(grid, Qt::Key_Down));
    EXPECT_EQ(grid.Row, 7);
    EXPECT_EQ(owner.changes, std::vector<int>({ 7 }));
    EXPECT_EQ(grid.TopIndex, 1);

    scrollTo(2);
    grid.ListIndex(3);
    owner.changes.clear();
    EXPECT_TRUE(key(grid, Qt::Key_Right));
    EXPECT_EQ(grid.Row, 4);
    EXPECT_EQ(grid.TopIndex, 2);

    // Up above the top row scrolls back by one.
    grid.ListIndex(2);
    EXPECT_TRUE(key(grid, Qt::Key_Up));
    EXPECT_EQ(grid.Row, 1);
    EXPECT_EQ(grid.TopIndex, 1);
    EXPECT_TRUE(key(grid, Qt::Key_Left));
    EXPECT_EQ(grid.Row, 0);
    EXPECT_EQ(grid.TopIndex, 0);
    EXPECT_EQ(owner.changes, std::vector<int>({ 4, 1, 0 }));

    // The keys stop scrolling at Max - 1, where the last row is at the bottom.
    grid.ListIndex(28);
    // Rows 22..28 are shown, so stepping to row 29 scrolls to 23, which is Max - 1.
    scrollTo(22);
    key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row, 29);
    EXPECT_EQ(grid.TopIndex, 23);
    owner.changes.clear();
    EXPECT_TRUE(key(grid, Qt::Key_Down)) << "consumed on the last row";
    EXPECT_EQ(grid.Row, 29);
    EXPECT_TRUE(owner.changes.empty());

    // With no selection either arrow selects row 0.
    for (int k : { Qt::Key_Up, Qt::Key_Down }) {
        // Each refill clears the selection, so both arrows start from no row.
        fill(30);
        owner.changes.clear();
        key(grid, k);
        EXPECT_EQ(grid.Row, 0);
        EXPECT_EQ(owner.changes, std::vector<int>({ 0 }));
    }
    // Other keys pass on.
    EXPECT_FALSE(key(grid, Qt::Key_A, "a"));
    EXPECT_FALSE(key(grid, Qt::Key_Return, "\r"));
    EXPECT_EQ(grid.Row, 0);
}

TEST_F(GridTest, PressesSelectTheRowUnderThePointerAndRaiseEveryTime)
{
    fill(3);
    // y 120 is view row 5 of a 3-row list, so the press selects the last row, 2. Pressing row 1
    // twice raises two changes.
    pressAt({ 50, 120 }); // below the last row
    EXPECT_EQ(grid.Row, 2);
    pressAt({ 50, 30 });
    pressAt({ 50, 30 + 3 }); // the same row again, a second later
    EXPECT_EQ(grid.Row, 1);
    EXPECT_EQ(owner.changes, std::vector<int>({ 2, 1, 1 }));

    // Rows are counted from the top row shown.
    fill(30);
    owner.changes.clear();
    scrollTo(5);
    // At top 5, y 23 is the second row shown, so it selects 6; y 50 with the right button is the
    // third row shown, so 7.
    pressAt({ 10, 23 });
    EXPECT_EQ(grid.Row, 6);
    // A contextual click on a style-1 grid is a plain press.
    pressAt({ 10, 50 }, Qt::RightButton);
    EXPECT_EQ(grid.Row, 7);
    EXPECT_EQ(owner.changes, std::vector<int>({ 6, 7 }));
}

TEST_F(GridTest, ASecondQuickPressIsADoubleClickOnly)
{
    QWidget window;
    window.resize(400, 300);
    grid.setParent(&window);
    // The grid belongs to the fixture: the window must not delete it.
    struct Unparent {
        ZubGridCont& grid;
        // Declared after window, so this runs first and unparents the grid before the window's
        // destructor deletes its children.
        ~Unparent() { grid.setParent(nullptr); }
    } unparent { grid };
    auto* other = new QLineEdit(&window);
    other->setGeometry(250, 10, 100, 20);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fill(30);

    clock.apart();
    press(grid, { 50, 30 });
    release(grid, { 50, 30 });
    EXPECT_TRUE(grid.hasFocus());
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    clock.clock.advance(400); // 24 ticks later, 1 px away
    press(grid, { 51, 31 });
    release(grid, { 51, 31 });
    // The double click raises one double-click event, adds no change and takes no focus; only the
    // first press recorded row 1.
    EXPECT_EQ(owner.doubleClicks, 1);
    EXPECT_EQ(owner.changes, std::vector<int>({ 1 }));
    EXPECT_TRUE(other->hasFocus()) << "a double click leaves the focus";

    // 30 ticks (500 ms) later, or 2 px away, is a new single press.
    clock.clock.advance(500);
    press(grid, { 50, 30 });
    release(grid, { 50, 30 });
    clock.clock.advance(100);
    // Only 100 ms after the previous press, but 2 px away, so it still selects as a single press
    // and takes the focus.
    press(grid, { 52, 30 });
    release(grid, { 52, 30 });
    EXPECT_EQ(owner.doubleClicks, 1);
    EXPECT_EQ(owner.changes, std::vector<int>({ 1, 1, 1 }));
    EXPECT_TRUE(grid.hasFocus());

    // An empty grid only takes the focus.
    fill(0);
    other->setFocus();
    owner.changes.clear();
    pressAt({ 50, 30 });
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_TRUE(owner.changes.empty());
    EXPECT_EQ(grid.Row, -1);
}

TEST_F(GridTest, SelectionFromCodeRaisesNothing)
{
    fill(30);
    scrollTo(12);
    // Out-of-range indices clamp: 45 selects the last row, 29, and a negative one clears the
    // selection. None of this scrolls or raises changes.
    grid.ListIndex(45);
    EXPECT_EQ(grid.Row, 29);
    grid.ListIndex(17);
    EXPECT_EQ(grid.Row, 17);
    grid.ListIndex(-3);
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.TopIndex, 12) << "no scrolling";
    EXPECT_TRUE(owner.changes.empty());

    grid.ListIndex(20);
    grid.show();
    settle();
    PaintCounter paints(grid);
    // Clears the selection and scrolls both list and bar to 0. It repaints even when already at
    // the top.
    grid.ResetTopIndex();
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.TopIndex, 0);
    EXPECT_EQ(grid.Value, 0);
    settle();
    EXPECT_GE(paints.count, 1);
    // At the top already, it repaints all the same.
    paints.count = 0;
    grid.ResetTopIndex();
    settle();
    EXPECT_GE(paints.count, 1);
    EXPECT_TRUE(owner.changes.empty());
}

TEST_F(GridTest, AFillLongerThanTheFirstArraysWorks)
{
    // 300 rows exceed the 127 set up by open(), so Rows grows to 300 and Max is 300 - 7 + 1 = 294.
    // At that position y 150 is view row 6, i.e. row 300, which clamps to 299.
    fillRows(grid, 300);
    EXPECT_EQ(grid.Rows, 300);
    EXPECT_EQ(grid.Max, 294);
    grid.SetPosition(294);
    pressAt({ 50, 150 });
    EXPECT_EQ(grid.Row, 299);
    const QImage shot = grid.grab().toImage();
    EXPECT_EQ(shot.size(), grid.size());
}

// A grid without a row height: another style, or an owner that took over the
// look and set none.
TEST(GridWithoutRowHeight, PaintsItsGroundAndIgnoresPressesKeysAndTheWheel)
{
    PressClock clock;
    for (int variant = 0; variant < 2; ++variant) {
        ZubGridCont grid;
        GridOwner owner(grid);
        grid.setGeometry(0, 0, 212, 154);
        if (variant == 0) {
            grid.Style = 7;
        } else {
            grid.Style = 1;
            grid.OpenMe = [] { return true; };
        }
        grid.open();
        // Style 7 and an OpenMe that returns true both leave RowHeight at 0. Rows is set directly,
        // so the checks below see a non-empty grid that still ignores all input and Increment.
        ASSERT_EQ(grid.RowHeight, 0);
        grid.Rows = 30;

        clock.apart();
        press(grid, { 50, 50 });
        release(grid, { 50, 50 });
        EXPECT_FALSE(key(grid, Qt::Key_Down));
        EXPECT_FALSE(wheel(grid, -120));
        grid.Increment(1);
        grid.SetMax();
        EXPECT_EQ(grid.Row, -1);
        EXPECT_EQ(grid.TopIndex, 0);
        EXPECT_TRUE(owner.changes.empty());
        EXPECT_FALSE(grid.scrollVisible);

        const QImage shot = grid.grab().toImage();
        EXPECT_EQ(shot.pixel(100, 100), 0xFF000000u) << "variant " << variant;
    }
}

TEST(GridStyleZero, PopEventsTakeThePlaceOfTheSelection)
{
    PressClock clock;
    ZubGridCont grid;
    GridOwner owner(grid);
    grid.setGeometry(0, 0, 212, 240);
    grid.Style = 0;
    std::vector<std::vector<int>> pops;
    std::vector<std::vector<int>> menus;
    grid.Pop = [&](int row, int column, int x, int y) { pops.push_back({ row, column, x, y }); };
    grid.Pop_Menu = [&](int row, int column, int x, int y) { menus.push_back({ row, column, x, y }); };
    grid.open();
    EXPECT_EQ(grid.RowHeight, 46);
    EXPECT_EQ(grid.Rows, 100);
    EXPECT_TRUE(grid.acceptDrops());
    fillRows(grid, 20);

    const auto click = [&](QPoint at, Qt::MouseButton button) {
        clock.apart();
        press(grid, at, button);
        release(grid, at, button);
    };
    // Only this first click raises Pop, with the row, the column and the click's own coordinates,
    // and it selects nothing. The next two left clicks select rows 1 and 2, and the right clicks
    // raise Pop_Menu on row 0 without selecting.
    click({ 100, 46 + 35 }, Qt::LeftButton); // right of x 90, 35 px into row 1
    click({ 100, 46 + 20 }, Qt::LeftButton); // not deep enough: selects
    click({ 50, 92 + 35 }, Qt::LeftButton); // left of the fourth column: selects
    click({ 45, 10 }, Qt::RightButton); // column 1 (40 <= x < 180)
    click({ 185, 10 }, Qt::RightButton); // column 2 (180 <= x < 320)

    EXPECT_EQ(pops, std::vector<std::vector<int>>({ { 1, 2, 100, 81 } }));
    EXPECT_EQ(menus, std::vector<std::vector<int>>({ { 0, 1, 45, 10 }, { 0, 2, 185, 10 } }));
    // find_column maps an x to its column, and any x past the last column maps to that last
    // column, 5.
    EXPECT_EQ(grid.find_column(359), 4);
    EXPECT_EQ(grid.find_column(379), 5);
    EXPECT_EQ(grid.find_column(380), 5) << "beyond every column: the last";
    EXPECT_EQ(owner.changes, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(grid.Row, 2);
}

TEST(GridStyleZero, AReleaseWithoutADragRecordsTheExchangeSource)
{
    PressClock clock;
    for (int style : { 0, 1 }) {
        // The exchange source is static, so it is reset for each style. A style-0 release sets it
        // to the grid's Index and the pressed row (50 / 46 gives row 1); style 1 leaves it
        // untouched.
        Bank_Module::Exch_Bn_A = -1;
        Bank_Module::Exch_Pr_A = 0;
        ZubGridCont grid;
        grid.setGeometry(0, 0, 212, 240);
        grid.Style = style;
        grid.Index = 4;
        grid.open();
        fillRows(grid, 20);
        clock.apart();
        press(grid, { 20, 50 });
        release(grid, { 20, 50 });
        EXPECT_EQ(Bank_Module::Exch_Bn_A, style == 0 ? 4 : -1) << "style " << style;
        EXPECT_EQ(Bank_Module::Exch_Pr_A, style == 0 ? 1 : 0) << "style " << style;
    }
}
