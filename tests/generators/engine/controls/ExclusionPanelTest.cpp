/*
 * Drives the exclusion panel GenFilters_cont through its lamps, its row list and its reset button,
 * and checks that the engine's GF_FILTER row bytes and GF_BUTSET lamp bytes follow. A lamp flags
 * or clears a whole section of rows at once, while a row ticked in the list flags just itself.
 * Each user change raises the panel's Changed callback once, which the fixture counts. The
 * remaining tests pin down loading stored flags, resizing with the side scroller, wheel scrolling,
 * and how long row names are drawn.
 */
#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <set>

namespace {

// Each test gets a freshly opened panel whose engine is reached through GEN_OBJ.
class ExclusionPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        // Counts every Changed the panel raises, so tests can tell user edits from silent updates.
        panel.Changed = [this] { ++changed; };
        panel.open();
    }

    GeneratParClass& engine() { return *panel.GEN_OBJ; }
    GenFiltersGrid& grid() { return *panel.PPGrid(); }

    // Rows as the list shows them, to compare with flaggedRows, the rows the engine holds.
    std::set<int> tickedRows()
    {
        std::set<int> rows;
        for (int row = 0; row < grid().rowCount(); ++row)
            if (grid().isTicked(row))
                rows.insert(row);
        return rows;
    }
    std::set<int> flaggedRows()
    {
        std::set<int> rows;
        // Any non-zero byte counts as flagged.
        for (std::size_t row = 0; row < engine().GF_FILTER.size(); ++row)
            if (engine().GF_FILTER[row] != 0)
                rows.insert(static_cast<int>(row));
        return rows;
    }
    void clickCell(int row, int column)
    {
        // Clicks at the cell's centre so the click lands on the given column of that row.
        const QRect cell = grid().visualRect(grid().model()->index(row, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }

    GenFilters_cont panel;
    int changed = 0;
};

TEST_F(ExclusionPanel, AtRestShowsEveryRowUntickedAndEveryLampDark)
{
    EXPECT_EQ(panel.size(), QSize(385, 555));
    EXPECT_FALSE(panel.autoFillBackground());
    EXPECT_EQ(grid().geometry(), QRect(160, 42, 194, 288));
    // 108 rows, numbered 000 to 107.
    ASSERT_EQ(grid().rowCount(), 108);
    EXPECT_EQ(grid().item(0, 0)->text(), "000");
    EXPECT_EQ(grid().item(107, 0)->text(), "107");
    EXPECT_EQ(grid().item(26, 2)->text(), "High Pass  Resonance");
    EXPECT_TRUE(tickedRows().empty());
    EXPECT_EQ(panel.ResetBut()->geometry(), QRect(30, 42, 80, 17));
    EXPECT_EQ(panel.ResetBut()->Caption, "Reset All");
    EXPECT_EQ(panel.ResetBut()->CommandFlag, ZubBut::kRaiseChanged);
    // Pairs of lamp index and top edge; the indexes are not consecutive, so 17 and -1 have no
    // lamp.
    const std::pair<std::int64_t, int> lamps[] = { { 0, 72 }, { 1, 92 }, { 16, 392 }, { 100, 429 } };
    for (const auto& [index, top] : lamps) {
        const LedCheckClass* lamp = panel.EXCLF(index);
        ASSERT_NE(lamp, nullptr) << index;
        EXPECT_EQ(lamp->geometry(), QRect(2, top, 146, 12)) << index;
        EXPECT_FALSE(lamp->Value);
    }
    // GroupType is the section a lamp stands for; for these two lamps it equals the index.
    EXPECT_EQ(panel.EXCLF(7)->GroupType, 7);
    EXPECT_EQ(panel.EXCLF(100)->GroupType, 100);
    EXPECT_EQ(panel.EXCLF(17), nullptr);
    EXPECT_EQ(panel.EXCLF(-1), nullptr);
    EXPECT_EQ(changed, 0);
}

TEST_F(ExclusionPanel, LampExcludesItsSectionAndKeepsItsOwnByte)
{
    struct Case {
        std::int64_t lamp;
        std::set<int> rows;
    };
    // Each lamp's index and the rows of its section it must flag.
    const Case cases[] = {
        { 10, { 35, 37, 38, 40, 42, 44, 45 } },
        { 14, { 78, 79, 80 } },
        { 3, { 25, 26, 27, 28, 29 } },
        { 100, { 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lamp);
        LedCheckClass* lamp = panel.EXCLF(c.lamp);
        changed = 0;
        QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(6, 6));
        EXPECT_TRUE(lamp->Value);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(tickedRows(), c.rows);
        EXPECT_EQ(flaggedRows(), c.rows);
        // The byte set is the lamp's own index; the section's byte, where that differs, stays 0.
        EXPECT_EQ(engine().GF_BUTSET[static_cast<std::size_t>(c.lamp)], 1);
        const std::int64_t section = lamp->GroupType;
        if (section != c.lamp)
            EXPECT_EQ(engine().GF_BUTSET[static_cast<std::size_t>(section)], 0);

        // A single row ticked by the user changes no lamp.
        const int other = *c.rows.begin() == 0 ? 1 : 0;
        // other is a row outside the section (0, or 1 if the section started at 0); ticking it
        // leaves the lamp lit and counts as one change, and unticking the section's first row
        // counts as another, bringing the count to 3.
        grid().item(other, 1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(lamp->Value);
        grid().item(*c.rows.begin(), 1)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(changed, 3);

        // Out again: the whole section, including what was changed one by one.
        grid().item(*c.rows.begin(), 1)->setCheckState(Qt::Checked);
        // Re-ticking the first row makes 4; switching the lamp off clears the whole section in one
        // more change, 5, and leaves only the outside row flagged.
        QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(80, 6)); // on its painted label
        EXPECT_FALSE(lamp->Value);
        EXPECT_EQ(changed, 5);
        EXPECT_EQ(tickedRows(), std::set<int> { other });
        EXPECT_EQ(flaggedRows(), std::set<int> { other });
        EXPECT_EQ(engine().GF_BUTSET[static_cast<std::size_t>(c.lamp)], 0);
        grid().item(other, 1)->setCheckState(Qt::Unchecked);
    }
}

TEST_F(ExclusionPanel, TicksByTheUserAndClicksOnTheRow)
{
    grid().item(47, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(engine().GF_FILTER[47], 1);
    EXPECT_EQ(changed, 1);
    {
        // While the guard lives, list ticks count as received data: they change neither GF_FILTER
        // nor the Changed count.
        const Declarations::ReceivedDataGuard applying;
        grid().item(48, 1)->setCheckState(Qt::Checked);
        grid().item(47, 1)->setCheckState(Qt::Unchecked);
    }
    EXPECT_EQ(flaggedRows(), std::set<int> { 47 });
    EXPECT_EQ(changed, 1);
    // Puts the list back in line with the engine (47 ticked, 48 not) before counting again.
    grid().item(48, 1)->setCheckState(Qt::Unchecked);
    grid().item(47, 1)->setCheckState(Qt::Checked);
    changed = 0;

    // The number or caption toggles the row and selects it, quietly.
    clickCell(5, 0);
    clickCell(47, 2);
    EXPECT_EQ(flaggedRows(), std::set<int> { 5 });
    EXPECT_EQ(tickedRows(), std::set<int> { 5 });
    EXPECT_EQ(grid().currentRow(), 47);
    EXPECT_EQ(changed, 0);

    // The tick cell is the user's tick.
    clickCell(9, 1);
    EXPECT_EQ(flaggedRows(), (std::set<int> { 5, 9 }));
    EXPECT_EQ(changed, 1);

    // Events outside the rows do nothing.
    panel.PPGrid_CellAction(-1, 1);
    panel.PPGrid_CellAction(108, 1);
    EXPECT_FALSE(panel.PPGrid_CellClick(-1, 0));
    EXPECT_FALSE(panel.PPGrid_CellClick(500, 2));
    EXPECT_EQ(flaggedRows(), (std::set<int> { 5, 9 }));
    EXPECT_EQ(changed, 1);
}

TEST_F(ExclusionPanel, ResetClearsEveryLampAndRowOnce)
{
    QTest::mouseClick(panel.EXCLF(0), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(panel.EXCLF(100), Qt::LeftButton, {}, QPoint(6, 6));
    grid().item(60, 1)->setCheckState(Qt::Checked);
    // Byte 200 belongs to no lamp, so reset must leave it as it is.
    engine().GF_BUTSET[200] = 1; // no lamp of that index
    changed = 0;
    QTest::mouseClick(panel.ResetBut(), Qt::LeftButton, {}, QPoint(10, 8));
    // One Changed for the whole reset, not one per lamp or row.
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(tickedRows().empty());
    EXPECT_TRUE(flaggedRows().empty());
    for (const auto& lamp : GenFilters_cont::kLamps) {
        EXPECT_FALSE(panel.EXCLF(lamp.index)->Value) << lamp.index;
        EXPECT_EQ(engine().GF_BUTSET[static_cast<std::size_t>(lamp.index)], 0) << lamp.index;
    }
    EXPECT_EQ(engine().GF_BUTSET[200], 1);
}

TEST_F(ExclusionPanel, LoadPrefShowsTheStoredFlagsSilently)
{
    engine().GF_BUTSET[12] = 1;
    for (std::size_t row : { 46, 47, 48 })
        engine().GF_FILTER[row] = 1;
    engine().GF_FILTER[3] = 7; // any byte but 0 excludes
    // Copies that prove LoadPref only shows the flags and writes nothing back.
    const auto filters = engine().GF_FILTER;
    const auto lamps = engine().GF_BUTSET;
    panel.LoadPref();
    EXPECT_TRUE(panel.EXCLF(12)->Value);
    EXPECT_FALSE(panel.EXCLF(11)->Value);
    // Lamp 12's byte lights the lamp without ticking its section's rows; the list shows only the
    // stored row bytes.
    EXPECT_EQ(tickedRows(), (std::set<int> { 3, 46, 47, 48 }));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(engine().GF_FILTER, filters);
    EXPECT_EQ(engine().GF_BUTSET, lamps);
}

TEST_F(ExclusionPanel, ResizeFitsTheListBelowItsTop)
{
    struct Case {
        int asked;
        int panelHeight;
        int listHeight;
    };
    // For 500 the list gets 448, the asked height less 52, and for 62 it gets 10. At 55 and 61 the
    // list would be under 10, so it keeps 288; an ask of 8 leaves even the panel at 555.
    const Case cases[] = { { 8, 555, 288 }, { 55, 55, 288 }, { 61, 61, 288 }, { 62, 62, 10 }, { 500, 500, 448 } };
    for (const Case& c : cases) {
        panel.ResizeMe(c.asked);
        EXPECT_EQ(panel.height(), c.panelHeight) << c.asked;
        EXPECT_EQ(grid().height(), c.listHeight) << c.asked;
    }
    // The scroller follows the list's last height, 448, and drives that list.
    EXPECT_EQ(panel.LS()->height(), 448);
    EXPECT_EQ(panel.LS()->LSB, &grid());
    EXPECT_FALSE(panel.LS()->isHidden());
    // At this height no row needs scrolling, so the scroller hides.
    panel.ResizeMe(2100); // every row fits
    EXPECT_TRUE(panel.LS()->isHidden());
}

TEST_F(ExclusionPanel, WheelSetsTheScrollerToWhereTheListWas)
{
    panel.show();
    const auto turn = [&] {
        QWheelEvent wheel(QPointF(50, 50), grid().viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid().viewport(), &wheel);
    };
    // After the first turn the list has scrolled, yet the scroller still reads 0; the second turn
    // sets it to the position the first turn left, so it trails the list by one event.
    turn();
    const int afterFirst = grid().scrollPosition();
    ASSERT_GT(afterFirst, 0);
    EXPECT_EQ(panel.LS()->Value, 0);
    turn();
    EXPECT_EQ(panel.LS()->Value, afterFirst);
}

// Every row's name shows whole inside the list: drawn as a list wide enough
// for any name draws it, and with nothing of it beyond the list's edge.
TEST_F(ExclusionPanel, EveryNameShowsWholeInsideTheList)
{
    panel.show();
    GenFilters_cont roomy;
    roomy.open();
    roomy.show();
    GenFiltersGrid& wide = *roomy.PPGrid();
    // A second panel whose list is 100 pixels wider shows every name whole and serves as the
    // reference picture.
    wide.resize(grid().width() + 100, grid().height());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roomy));

    const int shown = grid().viewport()->width();
    const int left = grid().columnViewportPosition(2);
    // Column 2 starts after the 30-pixel number column and the 18-pixel tick column.
    EXPECT_EQ(left, 30 + 18) << "number and tick columns";
    ASSERT_EQ(wide.columnViewportPosition(2), left);
    // How far column 2 runs past the narrow list's viewport, stopping one pixel before the grid
    // line so the line is not taken for text.
    const int past = left + wide.columnWidth(2) - 1 - shown; // short of the column line
    ASSERT_GT(past, 0);
    const QColor cell = QColor::fromRgb(GenFiltersGrid::kCellColour);
    for (int row = 0; row < grid().rowCount(); ++row) {
        const QString name = grid().item(row, 2)->text();
        grid().setScrollPosition(row);
        wide.setScrollPosition(row);
        const QRect at = grid().visualRect(grid().model()->index(row, 2));
        const QRect wideAt = wide.visualRect(wide.model()->index(row, 2));
        // The visible part of the name in the narrow list, from the column's left edge to the
        // viewport's right edge.
        const QImage drawn = grid().viewport()->grab(QRect(left, at.top(), shown - left, at.height())).toImage();
        const QImage whole
            = wide.viewport()->grab(QRect(left, wideAt.top(), shown - left + past, at.height())).toImage();
        // The narrow drawing must match the wide one pixel for pixel over the same width.
        EXPECT_EQ(drawn, whole.copy(0, 0, drawn.width(), drawn.height())) << name.toStdString();
        bool clearBeyond = true;
        // Anything but the cell colour in the wide picture beyond that width would be a name that
        // the narrow list cuts off.
        for (int x = drawn.width(); x < whole.width(); ++x)
            for (int y = 0; y < whole.height(); ++y)
                clearBeyond = clearBeyond && whole.pixelColor(x, y) == cell;
        EXPECT_TRUE(clearBeyond) << name.toStdString() << " runs past the list's edge";
    }
}

// The name column is wider than the list shows it; a name that runs past
// the list's edge is shortened before it, as a short name's row is clear
// there too.
TEST_F(ExclusionPanel, ANameTooLongForTheListStopsShortOfItsEdge)
{
    panel.show();
    constexpr int kLong = 20;
    // Row 20's caption is long enough to reach the list's edge.
    ASSERT_EQ(grid().item(kLong, 2)->text(), "Env VCA Velocity On/Off");
    grid().scrollToItem(grid().item(kLong, 0), QAbstractItemView::PositionAtTop);
    const QImage shown = grid().viewport()->grab().toImage();
    const auto edgeOfRow = [&](int row) {
        const QRect cell = grid().visualRect(grid().model()->index(row, 2));
        // A 3-pixel strip ending 1 pixel inside the viewport's right edge, taken at the row's
        // height.
        return shown.copy(shown.width() - 4, cell.top(), 3, cell.height());
    };
    // Row 21's edge is the reference; the long name's edge must look the same, that is, clear.
    EXPECT_EQ(edgeOfRow(kLong), edgeOfRow(kLong + 1));
    EXPECT_EQ(grid().item(kLong, 2)->text(), "Env VCA Velocity On/Off") << "only the drawing shortens it";

    // Scrolled sideways, the name is shortened where it was: what a scroll
    // moves and what it uncovers belong to one picture of the name.
    const auto nameOf = [&](const QImage& picture) {
        const QRect cell = grid().visualRect(grid().model()->index(kLong, 2));
        // The name's picture from the cell's left edge up to the strip, recomputed after a scroll
        // because the cell moves.
        return picture.copy(cell.left(), cell.top(), shown.width() - 4 - cell.left(), cell.height());
    };
    const QImage before = nameOf(shown);
    grid().horizontalScrollBar()->setValue(1);
    const QImage scrolled = grid().viewport()->grab().toImage();
    // After a one-pixel scroll the name, taken from its moved cell, must match the earlier picture
    // over its whole size.
    EXPECT_EQ(nameOf(scrolled).copy(before.rect()), before);
}

} // namespace
