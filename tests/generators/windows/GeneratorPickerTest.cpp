// The four program pickers of the generator pages: their source buttons, the
// lists they fill, the rows they hand over and the genetics pickers'
// offspring copies and audition.
#include "GeneratorPagesTestFixture.h"

#include "generators/windows/GeneratorPicker.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/GeneratorArrays.h"
#include "platform/widgets/DrawnCanvas.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

#include <QWidget>

namespace {

using Kind = GeneratorPicker::Kind;

// A page of its own for one picker, as the genetics page will hold its two.
class PickerTest : public GeneratorPagesTest {
protected:
    // Each call builds a new 1024 by 632 parent and a new picker on it, so one test can try
    // several layouts in turn.
    GeneratorPicker& make(const GeneratorPicker::Layout& layout, Kind kind)
    {
        page = std::make_unique<QWidget>();
        page->resize(1024, 632);
        picker = std::make_unique<GeneratorPicker>(*page, layout, kind);
        DrawnCanvas::openAll(page.get());
        return *picker;
    }

    std::vector<QString> captions(int column) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < picker->grid().Rows; ++row)
            texts.push_back(picker->GetCaption(row, column));
        return texts;
    }
    // The bank and program behind each listed row, read from the grid's BN and PR arrays.
    std::vector<std::pair<std::int64_t, std::int64_t>> listed() const
    {
        std::vector<std::pair<std::int64_t, std::int64_t>> places;
        const ZubGridCont& grid = picker->grid();
        for (int row = 0; row < grid.Rows; ++row)
            places.emplace_back(grid.BN[static_cast<std::size_t>(row)], grid.PR[static_cast<std::size_t>(row)]);
        return places;
    }
    // Presses source button i as the user does.
    void source(int i) { click(*picker->BUT(i), { 5, 5 }); }

    std::unique_ptr<QWidget> page;
    std::unique_ptr<GeneratorPicker> picker;
};

// Morpher pickers have 12 sources and genetics pickers 13, with From Kids last; BUT past the count
// returns null. Buttons sit on rows 21 pixels apart and 42 pixels apart across, so button 4 of
// kProgramA lands at x 12 + 4*42 = 180. Style 203 is the ButStyle_app the fixture sets.
TEST_F(PickerTest, SourceButtonsHaveTheirCaptionsPlacesCodeAndStyleOnBothKinds)
{
    struct Case {
        const GeneratorPicker::Layout* layout;
        Kind kind;
        int count;
        std::vector<std::pair<int, QRect>> places;
        QRect grid;
    };
    const Case cases[] = {
        { &GeneratorPicker::kProgramA, Kind::Morpher, 12,
            { { 0, { 12, 200, 40, 18 } }, { 4, { 180, 200, 40, 18 } }, { 5, { 12, 221, 40, 18 } },
                { 9, { 180, 221, 40, 18 } }, { 10, { 12, 242, 40, 18 } }, { 11, { 54, 242, 82, 18 } } },
            { 10, 271, 210, 222 } },
        { &GeneratorPicker::kProgramB, Kind::Morpher, 12,
            { { 0, { 416, 200, 40, 18 } }, { 7, { 500, 221, 40, 18 } }, { 10, { 416, 242, 40, 18 } },
                { 11, { 458, 242, 82, 18 } } },
            { 415, 271, 210, 222 } },
        { &GeneratorPicker::kMommy, Kind::Genetics, 13,
            { { 0, { 7, 28, 40, 18 } }, { 9, { 175, 49, 40, 18 } }, { 10, { 7, 70, 40, 18 } },
                { 11, { 49, 70, 82, 18 } }, { 12, { 134, 70, 82, 18 } } },
            { 4, 110, 212, 154 } },
        { &GeneratorPicker::kDaddy, Kind::Genetics, 13,
            { { 3, { 419, 28, 40, 18 } }, { 10, { 293, 70, 40, 18 } }, { 12, { 417, 70, 82, 18 } } },
            { 291, 110, 212, 154 } },
    };
    const QString expected[] = { "U - 1", "U - 2", "U - 3", "U - 4", "U - 5", "F - 1", "F - 2", "F - 3", "F - 4",
        "F - 5", "Arps", "By Category", "From Kids" };
    for (const Case& c : cases) {
        make(*c.layout, c.kind);
        ASSERT_EQ(picker->sourceCount(), c.count);
        EXPECT_EQ(picker->BUT(c.count), nullptr);
        for (int i = 0; i < c.count; ++i) {
            const ZubBut& button = *picker->BUT(i);
            EXPECT_EQ(button.Caption, expected[i]) << i;
            EXPECT_EQ(button.CommandFlag, ZubBut::kRaiseChanged) << i;
            EXPECT_EQ(button.Style, 203) << i;
        }
        for (const auto& [i, place] : c.places)
            EXPECT_EQ(picker->BUT(i)->geometry(), place) << i;
        EXPECT_EQ(picker->grid().geometry(), c.grid);
        EXPECT_EQ(picker->grid().Style, 1);
        EXPECT_FALSE(picker->grid().rowDragEnabled);
        EXPECT_FALSE(picker->grid().acceptDrops());
    }
}

TEST_F(PickerTest, ABankSourceListsItsNinetyNineSlotsUnchosenAndPressingItAgainClearsTheChoice)
{
    make(GeneratorPicker::kProgramA, Kind::Morpher);
    ZubGridCont& grid = picker->grid();
    grid.Row = 40;
    grid.setTopIndex(30);
    // Source 7, captioned "F - 3", is bank 7; the row and the scroll both reset, and the button
    // does not stay down.
    source(7);
    ASSERT_EQ(grid.Rows, 99);
    EXPECT_EQ(grid.Row, -1);
    EXPECT_EQ(grid.TopIndex, 0);
    const std::vector<QString> places = captions(0);
    EXPECT_EQ(places.front(), "F-3 P 01");
    // Row captions are one-based, so row 36 reads P 37.
    EXPECT_EQ(places[36], "F-3 P 37");
    EXPECT_EQ(places.back(), "F-3 P 99");
    // The stored 20 bytes, trailing blanks kept.
    EXPECT_EQ(picker->GetCaption(4, 1), QString::fromStdString(slot(7, 4).Name()));
    EXPECT_EQ(picker->GetCaption(4, 1).size(), 20);
    EXPECT_FALSE(picker->BUT(7)->Value);

    // Rows are 22 pixels high, so y 49 falls in row 2.
    click(grid, { 50, 22 * 2 + 5 });
    EXPECT_EQ(grid.Row, 2);
    source(7);
    EXPECT_EQ(grid.Row, -1);
    EXPECT_FALSE(picker->BUT(7)->Value);
}

TEST_F(PickerTest, ArpsListsOnlyProgramsWithTheArpeggiatorOnUserBanksFirstInSlotOrder)
{
    // Four slots get the arpeggiator on out of order; the list comes back sorted by bank and then
    // program.
    for (const auto& [bank, program] : { std::pair { 7, 2 }, { 0, 98 }, { 0, 3 }, { 4, 0 } })
        slot(bank, program).image()[91] = 1;
    make(GeneratorPicker::kProgramB, Kind::Morpher);
    source(GeneratorPicker::kArpsSource);
    EXPECT_EQ(
        listed(), (std::vector<std::pair<std::int64_t, std::int64_t>> { { 0, 3 }, { 0, 98 }, { 4, 0 }, { 7, 2 } }));
    // Row 3 is bank 7 program 2, captioned by its bank's source name and a one-based number.
    EXPECT_EQ(picker->GetCaption(3, 0), "F-3 P 03");
}

TEST_F(PickerTest, ByCategoryOffersTheCurrentNamesListsTheChosenOneAndADismissedMenuKeepsListAndChoice)
{
    CategoryNames::Labels[5] = "Renamed five";
    // A byte past the named categories counts as category 0 and is repaired.
    slot(2, 30).image()[106] = 33;
    make(GeneratorPicker::kProgramA, Kind::Morpher);

    // The script answers the menu with item 0, so category 0 is listed.
    prompts.expectPopUpMenuTree(0);
    source(GeneratorPicker::kCategorySource);
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QStringList items = prompts.shown()[0].items;
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(items[5], "Renamed five");
    EXPECT_EQ(items[25], QString::fromStdString(CategoryNames::Labels[25]));

    const auto zero = listed();
    EXPECT_NE(std::find(zero.begin(), zero.end(), std::pair<std::int64_t, std::int64_t> { 2, 30 }), zero.end());
    EXPECT_EQ(slot(2, 30).image()[106], 0);
    for (const auto& [bank, program] : zero)
        EXPECT_TRUE(program % 26 == 0 || (bank == 2 && program == 30)) << bank << " " << program;

    picker->grid().Row = 3;
    // A dismissed menu (-1) leaves both the list and the chosen row as they were.
    prompts.expectPopUpMenuTree(-1);
    source(GeneratorPicker::kCategorySource);
    EXPECT_EQ(listed(), zero);
    EXPECT_EQ(picker->grid().Row, 3);
}

TEST_F(PickerTest, AnEmptyListOrARowAtOrPastItsEndIsNoChoiceOnEitherKind)
{
    // Only one slot has the arpeggiator on, so Arps lists exactly one row.
    slot(3, 10).image()[91] = 1;
    // Category 25 loses its programs.
    for (std::int64_t b = 0; b < 10; ++b)
        for (std::int64_t p : { 25, 51, 77 })
            slot(b, p).image()[106] = 0;
    for (Kind kind : { Kind::Morpher, Kind::Genetics }) {
        SCOPED_TRACE(kind == Kind::Morpher ? "morpher" : "genetics");
        make(kind == Kind::Morpher ? GeneratorPicker::kProgramA : GeneratorPicker::kMommy, kind);
        int chosen = 0;
        picker->Chosen = [&chosen] { ++chosen; };
        picker->AutoAudition = [] { return true; };
        source(GeneratorPicker::kArpsSource);
        ASSERT_EQ(picker->grid().Rows, 1);
        // Rows 1 and 5 are past the single row, and -1 is no row; none of them may call Chosen or
        // audition, even with AutoAudition on.
        for (int row : { 1, 5, -1 }) {
            picker->grid().Row = row;
            picker->ValueChanged(row);
            EXPECT_FALSE(picker->choice().has_value()) << row;
            EXPECT_EQ(picker->chosenProgram(), nullptr) << row;
            EXPECT_EQ(picker->GetCaption(row, 0), QString()) << row;
        }

        prompts.expectPopUpMenuTree(25);
        source(GeneratorPicker::kCategorySource);
        EXPECT_EQ(picker->grid().Rows, 0);
        click(picker->grid(), { 50, 5 });
        EXPECT_FALSE(picker->choice().has_value());

        EXPECT_EQ(chosen, 0);
        EXPECT_TRUE(world->sentBytes().empty());
    }
}

TEST_F(PickerTest, FromKidsCopiesTheOffspringOnlyWhenPressedAndOnlyAfterABreedingRun)
{
    make(GeneratorPicker::kMommy, Kind::Genetics);
    // Source 2 is bank 2, so the list starts at bank 2 program 0.
    source(2);
    picker->grid().Row = 4;
    source(GeneratorPicker::kKidsSource);
    EXPECT_EQ(listed().front(), (std::pair<std::int64_t, std::int64_t> { 2, 0 }));
    EXPECT_EQ(picker->grid().Row, 4);
    // Before any breeding run, From Kids changes neither the list nor the choice, and bank 10
    // stays empty.
    EXPECT_FALSE(Declaration_Module::QVM_PROG[10][0]);

    // Fills the 99 offspring with renamed copies of bank 1, standing in for a breeding run.
    const auto breed = [](const std::string& prefix) {
        for (std::size_t j = 0; j < 99; ++j) {
            auto kid = std::make_shared<TZ_program>(slot(1, static_cast<std::int64_t>(j)));
            kid->SetNameA(prefix + std::to_string(j));
            Declaration_Module::MW_Kid[j] = kid;
        }
    };
    breed("first run ");
    source(GeneratorPicker::kKidsSource);
    ASSERT_EQ(picker->grid().Rows, 99);
    EXPECT_EQ(picker->grid().Row, -1);
    // Offspring land in bank 10, captioned F-6, so offspring 36 reads P 37.
    EXPECT_EQ(picker->GetCaption(36, 0), "F-6 P 37");
    EXPECT_EQ(picker->GetCaption(36, 1).trimmed(), "first run 36");
    EXPECT_EQ(listed().back(), (std::pair<std::int64_t, std::int64_t> { 10, 98 }));
    // Copies: the offspring and the slots share nothing.
    EXPECT_NE(Declaration_Module::QVM_PROG[10][36].get(), Declaration_Module::MW_Kid[36].get());

    breed("second run ");
    // A new breeding run reaches bank 10 only when From Kids is pressed again.
    EXPECT_EQ(slot(10, 36).trimName(), "first run 36");
    source(GeneratorPicker::kKidsSource);
    EXPECT_EQ(slot(10, 36).trimName(), "second run 36");
}

TEST_F(PickerTest, AChosenParentIsAuditionedAsOneDumpOnlyWhileAutoAuditionIsOn)
{
    make(GeneratorPicker::kDaddy, Kind::Genetics);
    bool autoAudition = false;
    picker->AutoAudition = [&autoAudition] { return autoAudition; };
    // Source 6 is bank 6, so row 5 holds slot (6, 5).
    source(6);
    const Bytes before = imageOf(Declaration_Module::EVL_EDIT);

    // Row 3 at y 71; with AutoAudition off, choosing it sends nothing and leaves the edit buffer
    // alone.
    click(picker->grid(), { 50, 22 * 3 + 5 });
    EXPECT_EQ(picker->grid().Row, 3);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), before);

    autoAudition = true;
    for (std::uint8_t gonot : { 0, 1 }) {
        Declarations::GONOT = gonot;
        click(picker->grid(), { 50, 22 * 5 + 5 });
        // The click leaves GONOT as it found it; with GONOT at 1 it sends nothing.
        EXPECT_EQ(Declarations::GONOT, gonot);
    }
    // Only the press made while no received data was being applied.
    const std::vector<Bytes> dumps = dumpsSent();
    ASSERT_EQ(dumps.size(), 1u);
    // A single complete edit-buffer dump, byte for byte what the editor builds for that slot, with
    // no controller or program change beside it; the edit buffer takes the slot's image.
    EXPECT_EQ(dumps[0].size(), 1182u);
    EXPECT_EQ(dumps[0], dumpOf(slot(6, 5)));
    EXPECT_FALSE(sentOtherThanSysex());
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), imageOf(slot(6, 5)));
}

} // namespace
