/*
 * Tests two PROG_Lib_Module helpers. String_ProgramRange turns a first and a last slot into a
 * display text, and Get_ProgramRange reads the selected rows of a table or the whole numbers in
 * one of their columns. putNamed places named programs straight into Declaration_Module::QVM_PROG,
 * where the range text finds their names.
 */
#include "transfer/ProgramRangeTexts.h"
#include "model/Declaration_Module.h"
#include "transfer/ProgramRangeList.h"

#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

void putNamed(std::int64_t bank, std::int64_t program, const std::string& name)
{
    auto slot = std::make_shared<TZ_program>();
    // Each slot gets a 1024-byte image of zeros before its name is set.
    slot->Data = TZ_program::Image(1024, 0);
    slot->SetNameA(name);
    Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)] = slot;
}

TEST(ProgramRangeTexts, NameOneSlotTwoNeighboursOrAFirstAndALast)
{
    putNamed(5, 10, "Choir");
    putNamed(5, 11, "Bell Pad");
    putNamed(0, 98, "Top");
    putNamed(9, 0, "Bottom");
    putNamed(2, 40, "Other Bank");
    struct Case {
        std::int64_t bank1, program1, bank2, program2;
        std::string text;
    };
    // The texts show that banks 0–4 read as U-1 to U-5 and banks 5–9 as F-1 to F-5, with programs
    // numbered from 1. For example, (5, 10) gives "F-1 P 11".
    const std::vector<Case> cases = {
        { 5, 10, 5, 10, "F-1 P 11  Choir               " },
        { 5, 10, 5, 11, "F-1 P 11  Choir and F-1 P 12  Bell Pad" },
        { 5, 11, 5, 10, "F-1 P 12  Bell Pad... to F-1 P 11  Choir" },
        { -2, 150, 14, -9, "U-1 P 99  Top... to F-5 P 01  Bottom" },
        // Neighbours by number, whatever their banks.
        { 5, 39, 2, 40, "F-1 P 40 and U-3 P 41  Other Bank" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PROG_Lib_Module::String_ProgramRange(c.bank1, c.program1, c.bank2, c.program2), c.text)
            << c.bank1 << " " << c.program1 << " " << c.bank2 << " " << c.program2;
    }
}

TEST(ProgramRangeTexts, SelectedRowsOrTheNumbersInTheirCells)
{
    QTableWidget table(12, 2);
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    const std::vector<std::string> texts = { "7.8", "12", "-3.5" };
    const std::vector<int> rows = { 3, 8, 9 };
    for (int row = 0; row < 12; ++row) {
        table.setItem(row, 0, new QTableWidgetItem(QString::number(row * 100)));
    }
    // With nothing selected, both the row indices and the column read are empty.
    EXPECT_TRUE(PROG_Lib_Module::Get_ProgramRange(table, -1).empty());
    EXPECT_TRUE(PROG_Lib_Module::Get_ProgramRange(table, 0).empty());

    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.item(rows[i], 0)->setText(QString::fromStdString(texts[i]));
        table.selectRow(rows[i]);
    }
    EXPECT_EQ(PROG_Lib_Module::Get_ProgramRange(table, -1), (std::vector<std::int64_t> { 3, 8, 9 }));
    // Cell texts are cut to whole numbers toward zero: "7.8" gives 7, "12" gives 12 and "-3.5"
    // gives -3.
    EXPECT_EQ(PROG_Lib_Module::Get_ProgramRange(table, 0), (std::vector<std::int64_t> { 7, 12, -3 }));
    // Column 1 has no items, so each selected row gives 0.
    EXPECT_EQ(PROG_Lib_Module::Get_ProgramRange(table, 1), (std::vector<std::int64_t> { 0, 0, 0 }));

    QListWidget empty;
    EXPECT_TRUE(PROG_Lib_Module::Get_ProgramRange(empty, -1).empty());
}

} // namespace
