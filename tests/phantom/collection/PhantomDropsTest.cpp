// Program drops on the program list, and the read-only factory view.
#include "PhantomFixture.h"

#include "library/core/Library_Class.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/DefaultProgram.h"
#include "sysex/formats/DefaultBanks.h"
#include "widgets/ProgramDragData.h"

#include <QMimeData>

namespace {

using namespace PhantomTestData;

// The same unchecked dereference as in the commands tests; it is valid only while the fixture
// holds a library.
Library_Class& library()
{
    return *NewLibrary_Module::PLIB;
}

// Replaces the library's drag list with default programs under these names, in order.
void dragPrograms(const std::vector<std::string>& names)
{
    library().drag_Clear();
    for (const std::string& name : names) {
        TZ_program program;
        program.SetData(programNamed(name));
        library().drag_Add_Program(program, false);
    }
}

// A single bank, Bass, so slot p holds "Bass p+1".
class Drops : public PhantomTest {
protected:
    Drops()
    {
        makeCollection({ "Bass" });
        open();
    }
};

TEST_F(Drops, DroppedProgramsReplaceTheSlotsFromTheSelectedOneAndStopAtTheLast)
{
    // One drop: the selected row, the names dragged, the question expected and the last slot the
    // drop writes.
    struct Case {
        std::int64_t selected;
        std::vector<std::string> dropped;
        QString question;
        std::int64_t lastWritten;
    };
    // Three programs dropped on row 20 write 20 to 22; four dropped on row 96 stop at 98, the last
    // slot, and the fourth is lost. The question numbers rows from 1.
    const std::vector<Case> cases = {
        { 20, { "D1", "D2", "D3" }, "Replace: 21 Bass 21...  ...23 Bass 23?", 22 },
        { 96, { "D1", "D2", "D3", "D4" }, "Replace: 97 Bass 97...  ...99 Bass 99?", 98 },
        { 5, { "D1" }, "Replace: 6 Bass 6?", 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The collection is rebuilt for each case so that no earlier drop remains in the bank.
        makeCollection({ "Bass" });
        open();
        selectPrograms({ c.selected });
        dragPrograms(c.dropped);
        prompts.expectYesNo(true, c.question);

        phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kProgramTag));

        // Written slots hold the dropped names; the slots on either side keep their own names,
        // each Bass numbered one above its index.
        for (std::int64_t p = c.selected; p <= c.lastWritten; ++p)
            EXPECT_EQ(storedName(0, p), c.dropped[static_cast<std::size_t>(p - c.selected)]);
        if (c.selected > 0)
            EXPECT_EQ(storedName(0, c.selected - 1), "Bass " + std::to_string(c.selected));
        if (c.lastWritten < 98)
            EXPECT_EQ(storedName(0, c.lastWritten + 1), "Bass " + std::to_string(c.lastWritten + 2));
        EXPECT_EQ(programs->cell(c.selected, 1).substr(0, 2), "D1");
        // An accepted drop empties the drag list and keeps only the selected row selected, unlike
        // a paste.
        EXPECT_EQ(library().DRAG_COUNT(), 0);
        EXPECT_EQ(programs->selectedRows(), std::vector<std::int64_t> { c.selected });
    }
}

TEST_F(Drops, ANoTheFactoryViewOrNoSelectionWriteNothing)
{
    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    dragPrograms({ "D1", "D2" });

    // No selection says so; the factory view says nothing.
    prompts.expectMessage(QString::fromLatin1(PhantomClass::kSelectDestination));
    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kLibraryTag));
    selectPrograms({ 10 });
    phantom->ACTIVE = false;
    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kLibraryTag));
    phantom->ACTIVE = true;

    prompts.expectYesNo(false);
    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kLibraryTag));
    EXPECT_EQ(library().DRAG_COUNT(), 2) << "a No keeps the drag list";

    // A text that matches none of the drag tags is ignored without a prompt; only the message and
    // the question were shown.
    phantom->EXE_drag_ToPhantom(std::string("Some text"));
    EXPECT_EQ(phantom->DATA, before);
    EXPECT_EQ(prompts.shown().size(), 2u);
}

TEST_F(Drops, ADamagedEntryLeavesItsSlotAsItWasAndTheOthersAreWritten)
{
    dragPrograms({ "D1", "D2", "D3" });
    // The second dragged entry becomes 1000 bytes; slot 31 keeps Bass 32 both stored and in the
    // working copy, while D1 and D3 land on 30 and 32.
    library().DRAG[1].SetData(TZ_program::Image(1000, 0));
    selectPrograms({ 30 });
    prompts.expectYesNo(true);

    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kProgramTag));

    EXPECT_EQ(storedName(0, 30), "D1");
    EXPECT_EQ(storedName(0, 31), "Bass 32");
    EXPECT_EQ(phantom->working(31).trimName(), "Bass 32");
    EXPECT_EQ(storedName(0, 32), "D3");
}

TEST_F(Drops, ABankSlotDropCopiesTheEditorsProgramAndNeedsASource)
{
    // A bank-tag drop takes its source from QVM_PROG at Exch_Bn_A and Exch_Pr_A, not from the drag
    // list.
    auto held = std::make_shared<TZ_program>();
    held->SetData(programNamed("Editor 6-41"));
    Declaration_Module::QVM_PROG[6][40] = held;
    selectPrograms({ 2 });

    // With Exch_Bn_A at -1 nothing is written, and the stale drag entry is not used.
    Bank_Module::Exch_Bn_A = -1;
    Bank_Module::Exch_Pr_A = 40;
    dragPrograms({ "Stale" });
    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kBankTag));
    EXPECT_EQ(storedName(0, 2), "Bass 3");

    Bank_Module::Exch_Bn_A = 6;
    prompts.expectYesNo(true, "Replace: 3 Bass 3?");
    phantom->EXE_drag_ToPhantom(std::string(ProgramDragData::kBankTag));
    EXPECT_EQ(storedName(0, 2), "Editor 6-41");

    // Renaming the editor's program afterwards changes neither the store nor the working copy,
    // because the drop took its own copy.
    held->SetNameA("Changed later");
    EXPECT_EQ(storedName(0, 2), "Editor 6-41");
    EXPECT_EQ(phantom->working(2).trimName(), "Editor 6-41");
}

TEST_F(Drops, OnlyAProgramDragStartedInThisProcessIsTaken)
{
    selectPrograms({ 0 });
    dragPrograms({ "D1" });
    std::unique_ptr<QMimeData> data(ProgramDragData::make(QString::fromLatin1(ProgramDragData::kProgramTag)));
    QMimeData text;
    text.setText(QString::fromLatin1(ProgramDragData::kProgramTag));

    // Made drag data passed with false, and plain text carrying the tag passed with true, are both
    // refused without a prompt; only made data passed with true is asked about and written.
    phantom->EXE_drag_ToPhantom(data.get(), false);
    phantom->EXE_drag_ToPhantom(&text, true);
    EXPECT_EQ(storedName(0, 0), "Bass 1");
    EXPECT_TRUE(prompts.shown().empty());

    prompts.expectYesNo(true);
    phantom->EXE_drag_ToPhantom(data.get(), true);
    EXPECT_EQ(storedName(0, 0), "D1");
}

TEST_F(PhantomTest, TheFactoryViewShowsTheDefaultBanksAndChangesNoPhantomBank)
{
    makeCollection({ "Bass" });
    open();
    const std::vector<PhantomStore::Bank> before = phantom->DATA;
    phantom->ACTIVE = false;

    // Index 3 lists the fourth default bank, with names padded to 20 bytes and row 0 selected,
    // while the phantom banks stay as they were.
    phantom->Change_FactoryList(3);

    ASSERT_EQ(programs->rowCount(), 99);
    EXPECT_EQ(programs->cell(0, 1), "Basic 4-01          ");
    EXPECT_EQ(programs->cell(98, 0), "99");
    EXPECT_EQ(programs->cell(98, 1), "Basic 4-99          ");
    EXPECT_EQ(programs->selectedRows(), std::vector<std::int64_t> { 0 });
    EXPECT_EQ(phantom->phan_PROG, 0);
    EXPECT_EQ(phantom->PHAN_P(5)->trimName(), "Basic 4-06");
    EXPECT_EQ(phantom->DATA, before);

    // While received data is applied, or without a bank, nothing changes.
    {
        // While the guard lives, a change of list is ignored, and so is bank -1; the list still
        // shows Basic 4.
        Declarations::ReceivedDataGuard applying;
        phantom->Change_FactoryList(1);
    }
    phantom->Change_FactoryList(-1);
    EXPECT_EQ(programs->cell(0, 1), "Basic 4-01          ");
}

TEST_F(PhantomTest, AShortFactoryResourceGivesDefaultProgramsForItsMissingRecords)
{
    const std::string full = DefaultBanks::builtInContent();
    // The first bank and a half, then the end marker.
    const std::string marker = "<Zizud12 Data";
    // 13 is the length of "Zizud12 Data>", so start is the first byte after that tag; 150 KiB of
    // data follow it before the end marker.
    const std::size_t start = full.find("Zizud12 Data>") + 13;
    std::string shortened = full.substr(0, start + 150 * 1024) + marker;
    DefaultBanks::install(std::vector<std::uint8_t>(shortened.begin(), shortened.end()));
    makeCollection({ "Bass" });
    open();
    phantom->ACTIVE = false;

    // Row 50 of bank 1 still shows its name, yet slot 51 holds the default program, as does slot
    // 98 of bank 4; both lie beyond the data kept.
    phantom->Change_FactoryList(1);
    ASSERT_EQ(programs->rowCount(), 99);
    EXPECT_EQ(programs->cell(50, 1), "Basic 2-51          ");
    EXPECT_EQ(phantom->working(51).GetData(), DefaultProgram::image());
    phantom->Change_FactoryList(4);
    EXPECT_EQ(phantom->working(98).GetData(), DefaultProgram::image());
}

} // namespace
