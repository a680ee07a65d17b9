/*
 * Tests the undo stack UndoClass. Add and AddData push records, and Count is the index of the top
 * record (-1 when empty). Undo and Redo swap a record's value with the live one through a
 * parameter link, a step link or a program writer. The fixture logs each read, set, write and
 * caption as a line, holds the live values in parameters and steps, and collects written images.
 * The global stacks UNDO_PAR, UNDO_DATA and UNDO_SEQ are also driven through UnDo_Function and
 * ReDo_Function, which pick one by the page in Display_Type.
 */
#include "UndoStackFixture.h"

#include "model/MissingObjectError.h"
#include "model/PageInFront.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using UndoPush = UndoStackTest;
using UndoCaptions = UndoStackTest;
using UndoDispatch = UndoStackTest;
using UndoRecords = UndoStackTest;
using UndoWrite = UndoStackTest;

// Holds one Add call's type, target, value and caption.
struct Push {
    std::int64_t type;
    std::int64_t action;
    std::int64_t value;
    std::string text;
};

} // namespace

TEST_F(UndoPush, ARepeatOfTheTopsTypeAndTargetIsDroppedWhateverItsValueAndText)
{
    struct Case {
        const char* name;
        std::vector<Push> pushes;
        std::vector<std::int64_t> kept; // values of the records left, oldest first
        std::vector<std::string> captions;
    };
    // A push is dropped when its type and target equal the top record's. In "A, B, A" the third
    // push is kept because DECAY is on top, and in the last two cases one field differs, so both
    // stay. Only kept pushes log their caption.
    const std::vector<Case> cases = {
        { "a run on one knob", { { 1, 36, 12, "ATTACK" }, { 1, 36, 30, "ATTACK" }, { 1, 36, 31, "ATTACK" } }, { 12 },
            { "undo caption Undo ATTACK" } },
        { "text is not compared", { { 1, 36, 12, "ATTACK" }, { 1, 36, 30, "Other" } }, { 12 },
            { "undo caption Undo ATTACK" } },
        { "A, B, A", { { 1, 36, 12, "ATTACK" }, { 1, 38, 100, "DECAY" }, { 1, 36, 30, "ATTACK" } }, { 12, 100, 30 },
            { "undo caption Undo ATTACK", "undo caption Undo DECAY", "undo caption Undo ATTACK" } },
        { "velocity and slew of one step", { { 6, 20, 50, "Step 21 Vel." }, { 7, 20, 0, "Step 21 Slew" } }, { 50, 0 },
            { "undo caption Undo Step 21 Vel.", "undo caption Undo Step 21 Slew" } },
        { "one target, two types", { { 6, 5, 40, "Step 6 Vel." }, { 9, 5, 40, "Step 6 note delete" } }, { 40, 40 },
            { "undo caption Undo Step 6 Vel.", "undo caption Undo Step 6 note delete" } },
    };
    for (const Case& c : cases) {
        UndoClass stack;
        log.clear();
        for (const Push& push : c.pushes) {
            stack.Add(push.type, push.action, push.value, push.text);
        }
        EXPECT_EQ(values(stack), c.kept) << c.name;
        // Count is the top index, one less than the number of records kept.
        EXPECT_EQ(stack.Count, static_cast<std::int64_t>(c.kept.size()) - 1) << c.name;
        EXPECT_EQ(log, c.captions) << c.name;
    }
}

TEST_F(UndoPush, TheFirstPushOnAnEmptyStackIsKeptAndThereIsNoDepthLimit)
{
    UndoClass stack;
    stack.Add(1, 0, 0, "first");
    // Reset empties the stack, so the next identical push is the first again and is kept with its
    // own value, 5.
    stack.Reset();
    stack.Add(1, 0, 5, "first");
    ASSERT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].Value, 5);

    for (int i = 0; i < 20000; ++i) {
        // Targets alternate between 1 and 2, so no push repeats the top and all 20001 records
        // stay.
        stack.Add(1, 1 + i % 2, i, "knob");
    }
    EXPECT_EQ(stack.Count, 20000);
    EXPECT_EQ(stack.Records.size(), 20001u);
}

TEST_F(UndoWrite, AProgramWriteRecordKeepsItsOwnCopyOfTheProgram)
{
    UndoClass stack;
    std::vector<std::uint8_t> program = image(1);
    const std::vector<std::uint8_t> before = program;
    stack.AddData(5, 7093, program, "Night Drive         ");
    // Both the in-place change and the reassignment of the caller's vector happen after AddData,
    // and the record must still hold the bytes from before.
    program[0] ^= 0xFF;
    program.assign(3, 0);

    ASSERT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].Image, before);
    EXPECT_EQ(stack.Records[0].Action, 7093);
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Restore Night Drive         " }));

    // The same slot again keeps the first program; another slot is a record.
    stack.AddData(5, 7093, image(2), "Later               ");
    // The second push to 7093 matched the top and was dropped, keeping the first program. A
    // dropped push logs no caption, hence only two log lines after the third call.
    ASSERT_EQ(stack.Records.size(), 1u);
    EXPECT_EQ(stack.Records[0].Image, before);
    stack.AddData(5, 7094, image(2), "Later               ");
    EXPECT_EQ(stack.Records.size(), 2u);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UndoWrite, AnImageThatIsNotOneProgramPushesNothing)
{
    UndoClass stack;
    for (const std::size_t size : { std::size_t { 0 }, std::size_t { 1023 }, std::size_t { 1025 } }) {
        // Only a 1024-byte image is taken; each of these sizes is turned away with no record and
        // no caption.
        stack.AddData(5, 1001, std::vector<std::uint8_t>(size, 7), "Broken");
    }
    EXPECT_EQ(stack.Count, -1);
    EXPECT_TRUE(stack.Records.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoCaptions, ResetIsSilentAndResetTotalSaysThereIsNothingLeft)
{
    UndoClass stack;
    stack.Add(1, 36, 12, "ATTACK");
    log.clear();
    // Reset logs nothing, while ResetTotal below also sets both captions to their "Can't" texts.
    stack.Reset();
    EXPECT_EQ(stack.Count, -1);
    EXPECT_TRUE(stack.Records.empty());
    EXPECT_TRUE(log.empty());

    stack.Add(1, 36, 12, "ATTACK");
    log.clear();
    stack.ResetTotal();
    EXPECT_EQ(stack.Count, -1);
    EXPECT_TRUE(stack.Records.empty());
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Can't Undo ", "redo caption Can't Redo " }));
}

TEST_F(UndoDispatch, UndoAndRedoActOnTheStackOfThePageInFront)
{
    struct Case {
        std::int64_t page;
        UndoClass* stack; // nullptr: no stack on this page
    };
    // Page 1 uses UNDO_DATA, page 2 UNDO_PAR and page 5 UNDO_SEQ. Any other page has no stack and
    // the call does nothing.
    const std::vector<Case> cases = {
        { 0, nullptr },
        { 1, &DI1_Module::UNDO_DATA },
        { 2, &DI1_Module::UNDO_PAR },
        { 3, nullptr },
        { 4, nullptr },
        { 5, &DI1_Module::UNDO_SEQ },
        { 6, nullptr },
    };
    for (const Case& c : cases) {
        DI1_Module::UNDO_PAR.Reset();
        DI1_Module::UNDO_DATA.Reset();
        DI1_Module::UNDO_SEQ.Reset();
        DI1_Module::UNDO_PAR.Add(1, 38, 100, "DECAY");
        DI1_Module::UNDO_DATA.AddData(5, 2041, image(3), "Slot Program        ");
        DI1_Module::UNDO_SEQ.Add(6, 20, 50, "Step 21 Vel.");
        // Each stack holds one record before the call, so Count drops from 0 to -1 only on the
        // page's own stack.
        DI1_FunctionsModule::Display_Type = c.page;
        log.clear();

        DI1_Module::UnDo_Function();
        for (UndoClass* stack : { &DI1_Module::UNDO_PAR, &DI1_Module::UNDO_DATA, &DI1_Module::UNDO_SEQ }) {
            EXPECT_EQ(stack->Count, stack == c.stack ? -1 : 0) << "page " << c.page;
        }
        EXPECT_EQ(log.empty(), c.stack == nullptr) << "page " << c.page;

        log.clear();
        DI1_Module::ReDo_Function();
        // Redo brings parameter and step records back. After a program write is undone, though,
        // Redo leaves UNDO_DATA as it is and logs nothing.
        const bool replays = c.stack == &DI1_Module::UNDO_PAR || c.stack == &DI1_Module::UNDO_SEQ;
        for (UndoClass* stack : { &DI1_Module::UNDO_PAR, &DI1_Module::UNDO_DATA, &DI1_Module::UNDO_SEQ }) {
            EXPECT_EQ(stack->Count, stack == c.stack && !replays ? -1 : 0) << "page " << c.page;
        }
        EXPECT_EQ(log.empty(), !replays) << "page " << c.page;
    }
}

TEST_F(UndoDispatch, NothingToUndoOrRedoChangesNothing)
{
    UndoClass stack;
    // On an empty stack both calls return without a log line.
    stack.Undo();
    stack.Redo();
    EXPECT_TRUE(log.empty());

    stack.Add(1, 38, 100, "DECAY");
    log.clear();
    // Count is already at the top record, 0, so there is nothing above it to redo.
    stack.Redo();
    EXPECT_EQ(stack.Count, 0);
    EXPECT_TRUE(log.empty());

    stack.Undo();
    log.clear();
    stack.Undo();
    EXPECT_EQ(stack.Count, -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoRecords, AParameterUndoSwapsValuesAndRedoSwapsThemBack)
{
    UndoClass stack;
    stack.Add(1, 36, 12, "ATTACK");
    stack.Add(1, 38, 100, "DECAY");
    parameters.values[38] = 20;
    log.clear();

    // Undo of DECAY reads the live value 20, sets the stored 100 and keeps 20 in the record for
    // Redo. It then logs the Redo caption for DECAY and the Undo caption for the new top, ATTACK.
    stack.Undo();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "read parameter 38", "set parameter 38=100", "redo caption Redo DECAY", "undo caption Undo ATTACK" }));
    EXPECT_EQ(values(stack), (std::vector<std::int64_t> { 12, 20 }));
    EXPECT_EQ(stack.Count, 0);

    log.clear();
    // Redo swaps the other way, setting 20 back and storing 100 again. Nothing lies above, so the
    // Redo item reads "Can't Redo".
    stack.Redo();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "read parameter 38", "set parameter 38=20", "undo caption Undo DECAY", "redo caption Can't Redo" }));
    EXPECT_EQ(values(stack), (std::vector<std::int64_t> { 12, 100 }));
    EXPECT_EQ(stack.Count, 1);

    // Down to the bottom and one step back up: the Redo item names the
    // record now above the top.
    parameters.values[36] = 15;
    // The second Undo sets parameter 36 to 12 and stores the live 15, which the Redo below puts
    // back. The Redo caption then names DECAY, the record at index 1 now above the top.
    stack.Undo();
    stack.Undo();
    EXPECT_EQ(log.back(), "undo caption Can't Undo");
    EXPECT_EQ(parameters.values[36], 12);
    log.clear();
    stack.Redo();
    EXPECT_EQ(log.back(), "redo caption Redo DECAY");
    EXPECT_EQ(parameters.values[36], 15);
}

TEST_F(UndoRecords, AStoredPushAfterAnUndoDiscardsWhatCouldHaveBeenRedone)
{
    UndoClass stack;
    stack.Add(1, 36, 10, "ATTACK");
    stack.Add(1, 38, 20, "DECAY");
    stack.Add(1, 40, 30, "SUSTAIN");
    stack.Undo();
    stack.Undo();

    // A copy of the stack at Count 0, so both kinds of push can be tried from the same state.
    UndoClass dropped = stack;
    dropped.Add(1, 36, 99, "ATTACK"); // the top again: dropped, nothing discarded
    EXPECT_EQ(dropped.Records.size(), 3u);
    log.clear();
    // The ATTACK push matched the top and was dropped, so the records above it stay and Redo still
    // reaches DECAY at parameter 38.
    dropped.Redo();
    EXPECT_EQ(dropped.Count, 1);
    EXPECT_EQ(log.front(), "read parameter 38");

    // A kept push first drops everything above Count, here DECAY and SUSTAIN. RELEASE then lands
    // at index 1 and nothing is left to redo.
    stack.Add(1, 42, 40, "RELEASE");
    ASSERT_EQ(stack.Count, 1);
    ASSERT_EQ(stack.Records.size(), 2u);
    EXPECT_EQ(stack.Records[1].Description, "RELEASE");
    log.clear();
    stack.Redo();
    EXPECT_EQ(stack.Count, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoRecords, StepRecordsGoThroughTheirOwnReaderAndSetterBothWays)
{
    struct Case {
        std::int64_t type;
        const char* field;
        std::string text;
    };
    // Types 2, 6, 7 and 8 go to the note, velocity, slew and tie of a step, and types 9 and 10,
    // note delete and insert, go to its velocity. The target 20 is the step index.
    const std::vector<Case> cases = {
        { 2, "note", "Step 21 Note" },
        { 6, "velocity", "Step 21 Vel." },
        { 9, "velocity", "Step 21 note delete" },
        { 10, "velocity", "Step 21 note insert" },
        { 7, "slew", "Step 21 Slew" },
        { 8, "tie", "Step 21 Tie" },
    };
    for (const Case& c : cases) {
        const std::string field = c.field;
        auto& values = field == "note" ? steps.note
            : field == "velocity"      ? steps.velocity
            : field == "slew"          ? steps.slew
                                       : steps.tie;
        // The live value is 1 and the record holds 0. Undo sets 0 and keeps 1, and Redo sets 1
        // again and keeps 0.
        values[20] = 1;
        UndoClass stack;
        stack.Add(c.type, 20, 0, c.text);
        log.clear();

        stack.Undo();
        EXPECT_EQ(log,
            (std::vector<std::string> { "read " + field + " 20", "set " + field + " 20=0",
                "redo caption Redo " + c.text, "undo caption Can't Undo" }))
            << c.type;
        EXPECT_EQ(stack.Records[0].Value, 1) << c.type;

        log.clear();
        stack.Redo();
        EXPECT_EQ(log,
            (std::vector<std::string> { "read " + field + " 20", "set " + field + " 20=1",
                "undo caption Undo " + c.text, "redo caption Can't Redo" }))
            << c.type;
        EXPECT_EQ(stack.Records[0].Value, 0) << c.type;
        EXPECT_EQ(values[20], 1) << c.type;
    }
}

TEST_F(UndoRecords, ARecordWithATargetThatCannotExistChangesNothingButIsStillPopped)
{
    struct Case {
        std::int64_t type;
        std::int64_t action;
    };
    // Parameter targets -1 and 1024 and step targets below 0 or from 64 up name nothing, so no
    // read or set is logged. The record still moves across Count, and its value stays 5.
    const std::vector<Case> cases = {
        { 1, -1 },
        { 1, 1024 },
        { 2, -1 },
        { 6, 64 },
        { 7, 100 },
        { 8, -3 },
        { 10, 64 },
    };
    for (const Case& c : cases) {
        UndoClass stack;
        stack.Add(c.type, c.action, 5, "Bad");
        log.clear();
        stack.Undo();
        EXPECT_EQ(log, (std::vector<std::string> { "redo caption Redo Bad", "undo caption Can't Undo" })) << c.action;
        EXPECT_EQ(stack.Count, -1);
        EXPECT_EQ(stack.Records[0].Value, 5);

        log.clear();
        stack.Redo();
        EXPECT_EQ(log, (std::vector<std::string> { "undo caption Undo Bad", "redo caption Can't Redo" })) << c.action;
        EXPECT_EQ(stack.Count, 0);
    }
}

TEST_F(UndoRecords, AStackEmptiedByTheSettersPathIsLeftEmpty)
{
    // This link's setter empties UNDO_PAR in the middle of the Undo. Undo then leaves the stack
    // empty and logs no caption.
    struct Emptying : ParameterUndoLink {
        std::int64_t value(std::int64_t) override { return 0; }
        void setValue(std::int64_t, std::int64_t) override { DI1_Module::UNDO_PAR.Reset(); }
    } emptying;
    ParameterUndoLink::slot.install(&emptying);
    DI1_Module::UNDO_PAR.Add(1, 38, 100, "DECAY");
    log.clear();

    DI1_Module::UNDO_PAR.Undo();
    EXPECT_EQ(DI1_Module::UNDO_PAR.Count, -1);
    EXPECT_TRUE(DI1_Module::UNDO_PAR.Records.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoRecords, WithoutASequencerPageAStepRecordIsNotTouched)
{
    // With no step link installed, Undo raises before it changes anything, so Count, the stored
    // value and the log stay as they were.
    StepUndoLink::slot.install(nullptr);
    UndoClass stack;
    stack.Add(6, 20, 50, "Step 21 Vel.");
    log.clear();
    EXPECT_THROW(stack.Undo(), MissingObjectError);
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].Value, 50);
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoRecords, ARecordOfAnUnknownTypeIsNeitherUndoneNorRedone)
{
    UndoClass stack;
    // Type 3 gets no handling. Undo leaves Count at 0, Redo from a Count forced to -1 leaves it
    // there, and neither logs a line.
    stack.Add(3, 1, 1, "Odd");
    log.clear();
    stack.Undo();
    EXPECT_EQ(stack.Count, 0);
    stack.Count = -1;
    stack.Redo();
    EXPECT_EQ(stack.Count, -1);
    EXPECT_TRUE(log.empty());
}

TEST_F(UndoWrite, UndoWritesTheStoredProgramBackIntoItsSlot)
{
    UndoClass stack;
    // The slot in the log reads as the action's thousands and remainder: 2041 as 2/41 and 7093 as
    // 7/93.
    stack.AddData(5, 2041, image(1), "First               ");
    stack.AddData(5, 7093, image(2), "Second              ");
    log.clear();

    stack.Undo();
    EXPECT_EQ(log,
        (std::vector<std::string> {
            "write 7/93 refresh", "undo caption Restore First               ", "redo caption Can't Redo" }));
    ASSERT_EQ(written.size(), 1u);
    // Undo writes the record's image, the program the slot held before, then empties that image,
    // so the Redo below has nothing to put back.
    EXPECT_EQ(written[0], image(2));
    EXPECT_TRUE(stack.Records[1].Image.empty());

    log.clear();
    stack.Redo();
    EXPECT_EQ(stack.Count, 0);
    EXPECT_TRUE(log.empty());

    stack.Undo();
    // The second Undo writes the first program to 2/41. No records are left below it, so both
    // captions read "Can't".
    EXPECT_EQ(
        log, (std::vector<std::string> { "write 2/41 refresh", "undo caption Can't Undo", "redo caption Can't Redo" }));
    EXPECT_EQ(written.back(), image(1));
    EXPECT_EQ(stack.Count, -1);
}

TEST_F(UndoWrite, ARecordThatCannotBeWrittenIsPoppedWithoutAWrite)
{
    struct Case {
        std::int64_t action;
        std::size_t imageSize;
    };
    // These records are put in directly, past AddData's length check. Bank 10, program 99, a
    // negative action and a 100-byte image are each popped without reaching the writer.
    const std::vector<Case> cases = {
        { 10005, 1024 }, // bank 10
        { 2099, 1024 }, // program 99
        { -1, 1024 }, { 3003, 100 }, // damaged image
    };
    for (const Case& c : cases) {
        UndoClass stack;
        stack.Records.push_back(UndoRecord { 5, c.action, 0, "Slot", std::vector<std::uint8_t>(c.imageSize, 1) });
        stack.Count = 0;
        log.clear();
        stack.Undo();
        EXPECT_EQ(log, (std::vector<std::string> { "undo caption Can't Undo", "redo caption Can't Redo" })) << c.action;
        EXPECT_EQ(stack.Count, -1);
    }
    EXPECT_TRUE(written.empty());
}

TEST_F(UndoWrite, AWriteThatDidNotGoOutKeepsTheRecordForAnotherTry)
{
    UndoClass stack;
    stack.AddData(5, 2041, image(1), "First               ");
    log.clear();
    // The fixture's writer now reports that the write did not go out.
    writes = false;
    stack.Undo();
    EXPECT_EQ(log, (std::vector<std::string> { "write 2/41 refresh" }));
    // The failed write leaves Count and the stored image as they were, so the second Undo retries
    // and written holds both attempts.
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].Image, image(1));

    writes = true;
    stack.Undo();
    EXPECT_EQ(stack.Count, -1);
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(UndoWrite, WithoutAProgramWriterTheRecordStays)
{
    // With no writer installed, Undo raises MissingObjectError naming UndoClass::writeProgram, and
    // leaves the record, Count and the log untouched.
    UndoClass::writeProgram = nullptr;
    UndoClass stack;
    stack.AddData(5, 2041, image(1), "First               ");
    log.clear();
    try {
        stack.Undo();
        ADD_FAILURE() << "undone without a program writer";
    } catch (const MissingObjectError& error) {
        EXPECT_NE(std::string(error.what()).find("UndoClass::writeProgram"), std::string::npos) << error.what();
    }
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(stack.Records[0].Image, image(1));
    EXPECT_TRUE(log.empty());
}
