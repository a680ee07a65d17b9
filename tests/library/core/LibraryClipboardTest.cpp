/*
 * Tests the Library_Class clipboard (the COPY list) and drag list (DRAG) against a
 * RecordingLibraryActions, which records pastes, writes, questions and pop-ups instead of carrying
 * them out. Bank slots live in the global Declaration_Module::QVM_PROG table, which putInSlot
 * fills, so slot contents outlive a single test. Most fill calls take a bool: true replaces the
 * list and false appends to it, as the counts in the first test show. The tests then check that
 * entries are independent copies, that neither list has a cap, how range strings and paste
 * questions are built, and where dropped programs are filed.
 */
#include "RecordingLibraryActions.h"

#include "model/Declaration_Module.h"
#include "model/ProgramImageLayout.h"

#include <gtest/gtest.h>

namespace {

using Image = TZ_program::Image;

// Offset of the category byte inside a program image; reading it shows which category a stored
// record was filed under.
constexpr std::size_t kCategoryByte = ProgramImageLayout::kCategoryByte;

// Keeps the order of the names, so entry i of the result is named names[i].
std::vector<TZ_program> programsNamed(const std::vector<std::string>& names)
{
    std::vector<TZ_program> programs;
    for (const std::string& name : names) {
        programs.push_back(programNamed(name));
    }
    return programs;
}

// Swaps in a new shared program rather than editing the old one, so any copy taken earlier is not
// affected by this call.
void putInSlot(std::int64_t bank, std::int64_t slot, const std::string& name)
{
    auto program = std::make_shared<TZ_program>(programNamed(name));
    Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)] = program;
}

// Trims trailing spaces only, so "  Reed" keeps its leading blanks; an all-space name gives npos +
// 1 == 0, and the whole string is erased to "".
std::string nameOf(const Image& image)
{
    std::string name(image.begin() + ProgramImageLayout::kNameOffset,
        image.begin() + ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

class LibraryClipboard : public ::testing::Test {
protected:
    // Only what the test does is recorded, not the library's store read.
    LibraryClipboard() { actions.calls.clear(); }

    // Declared before library, so it is constructed first and already exists when library records
    // during its own construction.
    RecordingLibraryActions actions;
    Library_Class library;
};

// Renaming the slot after the copy leaves the clipboard at "Before", so the copy owns its own
// image.
TEST_F(LibraryClipboard, EveryFillKeepsItsOwnCopies)
{
    putInSlot(2, 40, "Before");
    library.copy_Add_OneProgram(*Declaration_Module::QVM_PROG[2][40], true);
    Declaration_Module::QVM_PROG[2][40]->SetNameA("After");
    EXPECT_EQ(library.Copy_RangeString(false), "Before");

    for (const char* name : { "r0", "r1", "r2", "r3", "r4", "r5", "r6" }) {
        Image record = recordImage(name);
        library.AddItem(record, 9);
    }
    // Rows are taken in selection order, 6 then 1, and true drops the earlier single copy, giving
    // 2 entries, not 3.
    library.copy_Add_ProgramsFromLib({ 6, 1 }, 9, true);
    ASSERT_EQ(library.COPY_COUNT(), 2);
    EXPECT_EQ(nameOf(*library.COPY[0].Data), "r6");
    EXPECT_EQ(nameOf(*library.COPY[1].Data), "r1");
    // Pasting into a category marks the entry, never the record it came from.
    library.AddItem(*library.COPY[0].Data, 3);
    // Record 6 of category 9 keeps its category byte of 9 after its copy is added to category 3.
    EXPECT_EQ(library.getItem(6, 9)[kCategoryByte], 9);

    // False appends, so the count goes from 2 to 3; row 40 of a seven-record category still adds
    // an entry.
    library.copy_Add_ProgramsFromLib({ 40 }, 9, false);
    ASSERT_EQ(library.COPY_COUNT(), 3);
    EXPECT_TRUE(library.COPY[2].Data->empty()) << "a record past the end gives an empty entry";
}

// 12000 copies fill the clipboard; the drag list is replaced with 12000 and then one more is
// appended, giving 12001.
TEST_F(LibraryClipboard, HasNoCap)
{
    const TZ_program program = programNamed("Many");
    std::vector<TZ_program> many(12000, program);
    library.copy_Add_Programs(many, true);
    EXPECT_EQ(library.COPY_COUNT(), 12000);
    library.drag_Add_Programs(many, true);
    library.drag_Add_Program(program, false);
    EXPECT_EQ(library.DRAG_COUNT(), 12001);
}

// Long text: one name alone, two joined by " and ", more than two as first " ... " last; short
// text is always the first name. Leading blanks are trimmed.
TEST_F(LibraryClipboard, RangeStringsNameTheTrimmedFirstAndLastPrograms)
{
    struct Case {
        std::vector<std::string> names;
        std::string longText;
        std::string shortText;
    };
    const std::vector<Case> cases = {
        { {}, "", "" },
        { { "Reed" }, "Reed", "Reed" },
        { { "  Reed", "Bell Pad" }, "Reed and Bell Pad", "Reed" },
        { { "Reed", "Bell Pad", "Choir", "Sweep" }, "Reed ... Sweep", "Reed" },
    };
    for (const Case& c : cases) {
        // True replaces the clipboard, so each case sees only its own names; the empty case gives
        // "" for both texts.
        library.copy_Add_Programs(programsNamed(c.names), true);
        EXPECT_EQ(library.Copy_RangeString(true), c.longText);
        EXPECT_EQ(library.Copy_RangeString(false), c.shortText);
    }
}

// Last slot written is min(first + count - 1, 98): 94 + 6 - 1 = 99 is clamped to 98, while 10 + 3
// - 1 = 12 stays. The question shows slots one-based, for example 95 to 99 and 11 to 13.
TEST_F(LibraryClipboard, PastingToABankAsksForTheSlotsOfTheBankNamed)
{
    putInSlot(3, 98, "  Last Slot ");
    Program_Module::Cur_SBn = 0;
    struct Case {
        std::int64_t clipboard;
        std::int64_t bank;
        std::int64_t program;
        std::string title;
        std::string question;
        std::int64_t last;
    };
    const std::vector<Case> cases = {
        { 6, 6, 94, "Write/Replace Programs: ", "F-2 95  . . . F-2 99 in the Bank?", 98 },
        { 2, 3, 98, "Write/Replace Program: ", "U-4 99 Last Slot in the Bank?", 98 },
        { 3, 4, 10, "Write/Replace Programs: ", "U-5 11  . . . U-5 13 in the Bank?", 12 },
    };
    for (const Case& c : cases) {
        actions.pastes.clear();
        actions.calls.clear();
        library.copy_Add_Programs(
            std::vector<TZ_program>(static_cast<std::size_t>(c.clipboard), programNamed("p")), true);
        library.copy_PasteToBank(c.bank, c.program);
        ASSERT_EQ(actions.pastes.size(), 1u);
        const auto& paste = actions.pastes[0];
        EXPECT_EQ(paste.bank, c.bank);
        EXPECT_EQ(paste.first, c.program);
        EXPECT_EQ(paste.last, c.last);
        EXPECT_EQ(paste.title, c.title);
        EXPECT_EQ(paste.question, c.question);
        EXPECT_EQ(actions.calls, (std::vector<std::string> { "paste", "refresh" }));
        EXPECT_EQ(actions.refreshedBanks.back(), c.bank);
    }
    actions.calls.clear();
    // A negative program, bank 10, an empty clipboard and edit or snapshot pastes from that empty
    // clipboard must all record no call at all.
    library.copy_PasteToBank(3, -1);
    library.copy_PasteToBank(10, 0);
    library.copy_Add_Programs({}, true);
    library.copy_PasteToBank(3, 0);
    library.copy_PasteToEdit();
    library.copy_PasteToSnaps();
    EXPECT_TRUE(actions.calls.empty());
}

// The edit paste sends only the first entry, the snapshot paste adds every entry, and neither one
// empties the clipboard.
TEST_F(LibraryClipboard, PastesSendOrKeepTheEntriesAndLeaveTheClipboard)
{
    library.copy_Add_Programs(programsNamed({ "First", "Second" }), true);
    library.copy_PasteToEdit();
    ASSERT_EQ(actions.editSends.size(), 1u);
    EXPECT_EQ(nameOf(actions.editSends[0]), "First");
    library.copy_PasteToSnaps();
    ASSERT_EQ(actions.addedSnapshots.size(), 2u);
    EXPECT_EQ(nameOf(actions.addedSnapshots[1]), "Second");
    EXPECT_EQ(library.COPY_COUNT(), 2);

    library.copy_Add_EditProgram();
    EXPECT_EQ(actions.editBufferRequests, 1);
    EXPECT_EQ(library.COPY_COUNT(), 2) << "the reply, not the request, replaces the clipboard";
}

// Snapshot row 9 of three snapshots is skipped, so the clipboard holds two entries; the call also
// replaces the earlier "old" entry.
TEST_F(LibraryClipboard, CopiesFromSnapshotsAndTheBankLoaderTakeTheSelectedRows)
{
    actions.snapshots = programsNamed({ "s0", "s1", "s2" });
    library.copy_Add_Programs(programsNamed({ "old" }), true);
    library.copy_Add_ProgramsFromSnap({ 2, 0, 9 });
    ASSERT_EQ(library.COPY_COUNT(), 2);
    EXPECT_EQ(nameOf(*library.COPY[0].Data), "s2");
    EXPECT_EQ(nameOf(*library.COPY[1].Data), "s0");

    actions.loaderRows = { { 1, programNamed("l1") }, { 3, programNamed("l3") }, { 7, programNamed("l7") } };
    actions.loaderRows[5].Data = Image(10, 0);
    // Row 5 holds only 10 bytes, so the copy stops there: l1 and l3 are kept and l7 is never
    // reached.
    library.copy_Add_ProgramsFromPstLoader(2, { 1, 3, 5, 7 });
    ASSERT_EQ(library.COPY_COUNT(), 2) << "a row without a whole program ends the copy";
    EXPECT_EQ(nameOf(*library.COPY[1].Data), "l3");
}

// With -1 each program goes to its own category byte; category 44 ends up in 0, with its byte
// rewritten to 0.
TEST_F(LibraryClipboard, DraggedProgramsAreFiledInTheirOwnOrTheGivenCategory)
{
    library.drag_Add_Program(programNamed("fourteen", 14), true);
    library.drag_Add_Program(programNamed("forty-four", 44), false);
    library.drag_ToLib(-1);
    EXPECT_EQ(library.DRAG_COUNT(), 0);
    ASSERT_EQ(library.getCatSize(14), 1);
    ASSERT_EQ(library.getCatSize(0), 1);
    EXPECT_EQ(library.getItem(0, 0)[kCategoryByte], 0);
    EXPECT_EQ(nameOf(library.getItem(0, 0)), "forty-four");

    library.drag_Add_Programs({ programNamed("a", 3), programNamed("b", 30) }, true);
    library.drag_ToLib(8);
    EXPECT_EQ(library.DRAG_COUNT(), 0);
    ASSERT_EQ(library.getCatSize(8), 2);
    EXPECT_EQ(library.getItem(0, 8)[kCategoryByte], 8);
    EXPECT_EQ(library.getItem(1, 8)[kCategoryByte], 8);

    library.drag_Add_Program(programNamed("kept"), true);
    // Category 31 makes drag_ToLib throw, and the dragged entry stays in the list.
    EXPECT_THROW(library.drag_ToLib(31), std::exception);
    EXPECT_EQ(library.DRAG_COUNT(), 1);
}

// Five programs dropped at slot 96 fit only into 96, 97 and 98. The question names the first and
// last slot programs, shown one-based as 97 and 99.
TEST_F(LibraryClipboard, ADropOnABankSlotAsksThenWritesAtOnce)
{
    putInSlot(7, 96, "Glass");
    putInSlot(7, 98, "Drone");
    const std::vector<TZ_program> five = programsNamed({ "d0", "d1", "d2", "d3", "d4" });

    library.drag_Add_Programs(five, true);
    actions.yesNoAnswers = { false };
    library.drag_ToBankProgram("Obj_Program", 7, 96);
    EXPECT_EQ(actions.questions, std::vector<std::string> { "Replace: F-3 P 97 Glass...  ...F-3 P 99 Drone?" });
    // A "no" writes nothing and keeps the drag list; a "yes" writes at once and empties it.
    EXPECT_TRUE(actions.writes.empty());
    EXPECT_EQ(library.DRAG_COUNT(), 5);

    actions.yesNoAnswers = { true };
    // Both "Obj_Program" and "obj_LIBRARY" are accepted as drop tags.
    library.drag_ToBankProgram("obj_LIBRARY", 7, 96);
    ASSERT_EQ(actions.writes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(actions.writes[i].bank, 7);
        EXPECT_EQ(actions.writes[i].slot, 96 + static_cast<std::int64_t>(i));
        EXPECT_EQ(nameOf(actions.writes[i].image), "d" + std::to_string(i));
    }
    EXPECT_EQ(library.DRAG_COUNT(), 0);

    library.drag_Add_Program(five[0], true);
    actions.yesNoAnswers = { false };
    library.drag_ToBankProgram("Obj_Program", 7, 96);
    EXPECT_EQ(actions.questions.back(), "Replace: F-3 P 97 Glass?");
}

// Only the tags accepted above trigger a question; these four and an empty drag list record
// nothing.
TEST_F(LibraryClipboard, OtherTagsAndAnEmptyDragListAskNothing)
{
    library.drag_Add_Program(programNamed("d"), true);
    for (const char* tag : { "Obj_Bank", "obj_bank", "Obj_Snapshot", "" }) {
        library.drag_ToBankProgram(tag, 0, 0);
    }
    library.drag_Clear();
    library.drag_ToBankProgram("Obj_Program", 0, 0);
    EXPECT_TRUE(actions.calls.empty());
}

// The 12-byte image is skipped while the other two keep their order, and the drag list is emptied
// afterwards.
TEST_F(LibraryClipboard, TopOffspringTakeTheValidProgramsInOrder)
{
    TZ_program broken;
    broken.Data = Image(12, 0);
    library.drag_Add_Programs({ programNamed("k1"), broken, programNamed("k2") }, true);
    library.drag_ToTopOffsptring();
    ASSERT_EQ(actions.topOffspring.size(), 2u);
    EXPECT_EQ(nameOf(actions.topOffspring[0]), "k1");
    EXPECT_EQ(nameOf(actions.topOffspring[1]), "k2");
    EXPECT_EQ(library.DRAG_COUNT(), 0);
}

TEST_F(LibraryClipboard, TheCategoryPopUpAnswersANamedCategoryOrMinusOne)
{
    for (const std::int64_t choice : { std::int64_t { -1 }, std::int64_t { 7 }, std::int64_t { 26 } }) {
        actions.categoryChoice = choice;
        // Choices -1 and 7 come back unchanged, while 26 comes back as -1; each call opens the
        // pop-up once.
        EXPECT_EQ(library.pop_Category(), choice == 26 ? -1 : choice);
    }
    EXPECT_EQ(actions.categoryPopUps, 3);
}

} // namespace
