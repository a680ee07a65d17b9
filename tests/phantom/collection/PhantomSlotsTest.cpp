// The lists and the slots of the bank shown.
#include "PhantomFixture.h"

#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"

namespace {

using namespace PhantomTestData;

// Wraps a raw program image in a TZ_program through SetData, so a test can ask it for the category
// text the list should show for that image.
TZ_program programOf(const TZ_program::Image& image)
{
    TZ_program program;
    program.SetData(image);
    return program;
}

// On the first fill, bank 0 is selected and its 99 programs are listed with no program row
// selected, which shows up as phan_PROG == -1. A row holds the number, the space-padded name, the
// category and an empty send cell.
TEST_F(PhantomTest, TheFirstFillSelectsBankRowZeroAndShowsItsProgramsWithoutAProgramRow)
{
    makeCollection({ "Bass", "Lead" });
    open();

    ASSERT_EQ(banks->rowCount(), 2);
    EXPECT_EQ(banks->row(1), (PhantomListModel::Row { "2.", "Lead" }));
    EXPECT_EQ(banks->selectedIndex(), 0);
    ASSERT_EQ(programs->rowCount(), 99);
    TZ_program first = programOf(programNamed("Bass 1"));
    // Names are padded with trailing spaces to one width, so "Bass 1" and "Bass 99" fill cells of
    // the same length.
    EXPECT_EQ(programs->row(0), (PhantomListModel::Row { "1", "Bass 1              ", first.Category(), "" }));
    EXPECT_EQ(programs->cell(98, 0), "99");
    EXPECT_EQ(programs->cell(98, 1), "Bass 99             ");
    EXPECT_EQ(programs->selectedIndex(), -1);
    EXPECT_EQ(phantom->phan_BANK, 0);
    EXPECT_EQ(phantom->phan_PROG, -1);

    // Choosing the other bank shows its programs as working copies.
    banks->select(1);
    EXPECT_EQ(programs->cell(4, 1), "Lead 5              ");
    // working(n) is the copy shown in row n. Changing it does not touch the stored bank, as
    // storedName still returns the old name.
    EXPECT_EQ(phantom->working(4).trimName(), "Lead 5");
    phantom->working(4).SetNameA("Changed");
    EXPECT_EQ(storedName(1, 4), "Lead 5");
}

// Update_Row copies working slot 7 into the bank currently shown (bank 1), leaves bank 0 alone,
// and redraws that row's name and category cells.
TEST_F(PhantomTest, UpdateRowWritesTheSlotIntoTheBankShownAndItsRow)
{
    makeCollection({ "Bass", "Lead" });
    open();
    banks->select(1);
    selectPrograms({ 7 });
    phantom->working(7).SetNameA("Rewritten");
    phantom->working(7).SetCat(4);

    phantom->Update_Row(7);

    EXPECT_EQ(storedName(1, 7), "Rewritten");
    EXPECT_EQ(storedName(0, 7), "Bass 8");
    EXPECT_EQ(programs->cell(7, 1), "Rewritten           ");
    EXPECT_EQ(programs->cell(7, 2), phantom->working(7).Category());
    // Byte 106 of a stored program image holds the category: SetCat(4) on the working copy shows
    // up there after the write.
    EXPECT_EQ(phantom->get_prgData(1, 7)[106], 4);
}

TEST_F(PhantomTest, InitialisingReselectsARunFromTheFirstRowAsLongAsTheRowsInitialised)
{
    // Each case gives the rows selected before initialising, the rows expected to hold the default
    // image afterwards, and the rows expected to be selected again.
    struct Case {
        std::vector<std::int64_t> selected;
        std::vector<std::int64_t> initialised;
        std::vector<std::int64_t> reselected;
    };
    const std::vector<Case> cases = {
        { { 10, 11, 12 }, { 10, 11, 12 }, { 10, 11, 12 } },
        { { 10, 20 }, { 10, 20 }, { 10, 11 } },
    };
    for (const Case& c : cases) {
        // The collection is rebuilt for every case, so slots initialised by one case do not count
        // as initialised in the next.
        makeCollection({ "Bass" });
        open();
        selectPrograms(c.selected);

        phantom->EXE_InitializePhantom();

        EXPECT_EQ(programs->selectedRows(), c.reselected);
        // Rows 9 to 21 cover the selected rows and their neighbours (9, 13, 19 and 21), which must
        // keep their programs.
        for (std::int64_t p = 9; p <= 21; ++p) {
            const bool initialised = std::find(c.initialised.begin(), c.initialised.end(), p) != c.initialised.end();
            EXPECT_EQ(phantom->get_prgData(0, p) == DefaultProgram::image(), initialised) << p;
        }
    }
}

TEST_F(PhantomTest, ARenameInPlaceIsMappedToPrintableTextAndReachesNoBankInTheFactoryView)
{
    makeCollection({ "Bass" });
    open();
    selectPrograms({ 4 });
    // The two non-ASCII bytes come out as a single '?' in both the stored name and the cell, so
    // only printable text reaches the bank.
    programs->setCell(4, 1, "Cr\xc3\xa8me");
    phantom->EXE_renamePhantomRow(4);
    EXPECT_EQ(storedName(0, 4), "Cr?me");
    EXPECT_EQ(programs->cell(4, 1), "Cr?me               ");

    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    // With ACTIVE false and a factory bank shown, a rename changes only the working copy, and DATA
    // stays byte-for-byte equal to the snapshot taken before.
    phantom->ACTIVE = false;
    phantom->Change_FactoryList(0);
    programs->setCell(4, 1, "Factory rename");
    phantom->EXE_renamePhantomRow(4);
    EXPECT_EQ(phantom->working(4).trimName(), "Factory rename");
    EXPECT_EQ(phantom->DATA, before);
}

TEST_F(PhantomTest, AChosenCategoryIsStoredAndItsRowIsTheOnlyOneSelected)
{
    makeCollection({ "Bass", "Lead" });
    open();
    banks->select(1);
    selectPrograms({ 3, 5, 6 });
    // Scripts the category menu to answer with 7, so EXE_ChangeCategory stores category 7 without
    // any user input.
    prompts.expectPopUpMenuTree(7);

    phantom->EXE_ChangeCategory();

    // Of the three selected rows only the first (row 3) is changed, and the selection then narrows
    // to that row while the bank selection stays on 1.
    EXPECT_EQ(phantom->get_prgData(1, 3)[106], 7);
    EXPECT_EQ(programs->cell(3, 2), phantom->working(3).Category());
    EXPECT_EQ(programs->selectedRows(), std::vector<std::int64_t> { 3 });
    EXPECT_EQ(banks->selectedIndex(), 1);

    // A dismissed menu changes nothing.
    prompts.expectPopUpMenuTree(-1);
    phantom->EXE_ChangeCategory();
    EXPECT_EQ(phantom->get_prgData(1, 3)[106], 7);
}

TEST_F(PhantomTest, RangeCaptionsNameTheFirstAndLastSlotWithinTheBank)
{
    makeCollection({ "Bass" });
    open();
    phantom->working(0).SetNameA("Bass A");
    phantom->working(1).SetNameA("Lead B");
    phantom->working(98).SetNameA("  Last  ");
    phantom->working(4).SetNameA("");

    // Two slots side by side are joined with " and ", each as its 1-based number, two spaces and
    // its name.
    EXPECT_EQ(phantom->String_PhantomRange(0, 1), "1  Bass A and 2  Lead B");
    // The range is clamped to the bank: -5 becomes slot 1 and 150 becomes slot 99. A longer range
    // reads "first... to last", and the padding around "  Last  " is trimmed.
    EXPECT_EQ(phantom->String_PhantomRange(-5, 150), "1  Bass A... to 99  Last");
    // An empty name still yields the number and its two spaces, "5  ".
    EXPECT_EQ(phantom->String_PhantomRange(4, 4), "5  ");
    EXPECT_EQ(phantom->String_PhantomRange(1, 1), "2  Lead B");
    // FormatPhan turns a 0-based slot into its 1-based label: 41 becomes "42" and 0 becomes "1".
    EXPECT_EQ(PhantomClass::FormatPhan(41), "42");
    EXPECT_EQ(PhantomClass::FormatPhan(0), "1");
}

TEST_F(PhantomTest, CopiedSlotsStayAsTheyWereWhenTheSlotChangesLater)
{
    makeCollection({ "Bass" });
    open();
    selectPrograms({ 3, 4, 5 });
    // Copies slots 3, 4 and 5 into the library's COPY list. Slot 3 is the fourth program, which is
    // why COPY[0] reads "Bass 4".
    phantom->EXE_CopyFromPhantom();
    selectPrograms({ 3 });
    programs->setCell(3, 1, "Renamed");
    phantom->EXE_renamePhantomRow(3);

    const Library_Class& library = *NewLibrary_Module::PLIB;
    ASSERT_EQ(library.COPY_COUNT(), 3);
    // The rename after the copy does not reach COPY, so the copies are separate snapshots and not
    // views of the slots.
    EXPECT_EQ(library.COPY[0].trimName(), "Bass 4");
    EXPECT_EQ(library.COPY[2].trimName(), "Bass 6");
    EXPECT_EQ(storedName(0, 3), "Renamed");
}

// Starts with two banks, bank 1 shown, and the editor's program set to one named "  From Synth" in
// category 9. add() then stores it under that name and category with the third argument true.
class AddCurrent : public PhantomTest {
protected:
    AddCurrent()
    {
        makeCollection({ "Bass", "Lead" });
        open();
        banks->select(1);
        Declaration_Module::EVL_EDIT.SetData(programNamed("  From Synth"));
        Declaration_Module::EVL_EDIT.SetCat(9);
    }

    bool add() { return phantom->EXE_AddCurrentProg("From Synth", 9, true); }
};

TEST_F(AddCurrent, ADefaultSlotIsWrittenWithoutAQuestionAndBecomesTheOnlySelectedRow)
{
    // Giving slot 7 the default image makes it count as empty, so the add writes without a
    // question.
    phantom->working(7).SetData(DefaultProgram::image());
    selectPrograms({ 7, 9 });

    // Of the selected rows 7 and 9, only the first receives the program, and the selection narrows
    // to it.
    EXPECT_TRUE(add());

    EXPECT_EQ(storedName(1, 7), "From Synth");
    // The working copy and the stored bank hold the same bytes after the write, so the row needs
    // no later Update_Row.
    EXPECT_EQ(phantom->working(7).GetData(), phantom->get_prgData(1, 7));
    EXPECT_EQ(phantom->get_prgData(1, 7)[106], 9);
    EXPECT_EQ(programs->cell(7, 1), "From Synth          ");
    EXPECT_EQ(programs->selectedRows(), std::vector<std::int64_t> { 7 });
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(AddCurrent, AnyOtherSlotAsksAndOnlyYesWrites)
{
    selectPrograms({ 7 });
    const TZ_program::Image before = phantom->get_prgData(1, 7);
    // Row 7 of bank 1 holds program 8, which is why the question reads "Replace Lead 8?". No and
    // Cancel are queued for the two calls that follow.
    prompts.expectThreeButtons(ThreeButtonQuestion::kNo, "Replace Lead 8?")
        .expectThreeButtons(ThreeButtonQuestion::kCancel, "Replace Lead 8?");
    EXPECT_FALSE(add());
    EXPECT_FALSE(add());
    // Neither refusal touches the stored bank or the working copy.
    EXPECT_EQ(phantom->get_prgData(1, 7), before);
    EXPECT_EQ(phantom->working(7).GetData(), before);
    // The question offers three buttons in this order: Cancel, Yes, No.
    EXPECT_EQ(prompts.shown()[0].items, QStringList({ "&Cancel", "&Yes", "&No" }));

    // kOk is the Yes answer, and only it lets the program be written.
    prompts.expectThreeButtons(ThreeButtonQuestion::kOk, "Replace Lead 8?");
    EXPECT_TRUE(add());
    EXPECT_EQ(storedName(1, 7), "From Synth");
}

TEST_F(AddCurrent, TheReplyLandsInTheRowSelectedWhenItArrives)
{
    selectPrograms({ 3 });
    // assert_BP is checked while row 3 is selected; the later selection of row 12 stands for the
    // user moving on before the reply arrives.
    ASSERT_TRUE(phantom->assert_BP());
    // The user moves on before the instrument answers.
    selectPrograms({ 12 });
    prompts.expectThreeButtons(ThreeButtonQuestion::kOk, "Replace Lead 13?");

    EXPECT_TRUE(add());

    // The program lands in row 12, selected when add() runs, and row 3 keeps "Lead 4".
    EXPECT_EQ(storedName(1, 12), "From Synth");
    EXPECT_EQ(storedName(1, 3), "Lead 4");
}

TEST_F(AddCurrent, WithoutADestinationOrInTheFactoryViewNothingIsWritten)
{
    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    // With no row selected, the first add() shows the destination message and fails.
    prompts.expectMessage(QString::fromLatin1(PhantomClass::kSelectProgramDestination));
    EXPECT_FALSE(add());
    // With the third argument false and no row selected, the call fails without a message; the
    // final count of two messages shows this.
    EXPECT_FALSE(phantom->EXE_AddCurrentProg("From Synth", 9, false));

    selectPrograms({ 2 });
    phantom->ACTIVE = false;
    // In the factory view the add fails silently, even with a row selected.
    EXPECT_FALSE(add());

    phantom->ACTIVE = true;
    // uCount of -1 together with a refill leaves no banks, and the add then shows the no-banks
    // message.
    phantom->uCount = -1;
    phantom->populate(nullptr, nullptr);
    prompts.expectMessage(QString::fromLatin1(PhantomClass::kNoBanks));
    EXPECT_FALSE(add());
    // No failed add wrote anything, and exactly two messages were shown: the missing destination
    // and the missing banks.
    EXPECT_EQ(phantom->DATA, before);
    EXPECT_EQ(prompts.shown().size(), 2u);
}

} // namespace
