// The step bytes of the edit buffer: bit rules, notes and tie chains, the
// length's active flags and the undo records of step edits. Sends go to a
// recorder standing in for the parameter-change service, which stores the
// byte as the real one does.
#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using Declaration_Module::EVL_EDIT;

namespace {

// Byte offsets in the edit buffer. Byte 95 holds the last active step. Notes, velocities and slews
// each take one byte per step for steps 0..63, starting at 128, 192 and 256.
constexpr std::size_t kLengthByte = 95;
// In a note byte, bit 7 is the tie and the low seven bits the pitch. In a velocity byte, bit 7 is
// the active flag that get_Velocity_HB reads and the low seven bits are the velocity.
constexpr std::size_t kNote = 128;
constexpr std::size_t kVelocity = 192;
constexpr std::size_t kSlew = 256;

class StepData : public ::testing::Test {
protected:
    StepData()
    {
        // EVL_EDIT is a shared program, so each test starts it from 1024 zero bytes.
        EVL_EDIT.SetData(std::vector<std::uint8_t>(1024, 0));
        // The recorder logs the six arguments as one line and writes the value into the named
        // byte. A send therefore also stores, and the byte checks below see what was sent.
        InstrumentHooks::sendParamChange = [this](std::int64_t kind, std::int64_t byte, std::int64_t format,
                                               std::int64_t nrpn, std::int64_t value, bool send) {
            sends.push_back(std::to_string(kind) + " " + std::to_string(byte) + " " + std::to_string(format) + " "
                + std::to_string(nrpn) + " " + std::to_string(value) + (send ? " send" : ""));
            EVL_EDIT.image().at(static_cast<std::size_t>(byte)) = static_cast<std::uint8_t>(value);
        };
        // The sequencer undo stack is shared too, and is emptied so seqRecords sees only this
        // test's records.
        DI1_Module::UNDO_SEQ.Reset();
    }
    // The hook captures this fixture, so it is cleared before the fixture goes away.
    ~StepData() override { InstrumentHooks::sendParamChange = nullptr; }

    // at() checks bounds, so a wrong index in a test raises std::out_of_range instead of reading
    // past the image.
    static std::uint8_t& at(std::size_t index) { return EVL_EDIT.image().at(index); }
    static void setLength(std::uint8_t last) { at(kLengthByte) = last; }
    static void tie(std::int64_t first, std::int64_t last)
    {
        // Sets the tie bit on each step from first to last inclusive, leaving the pitch bits.
        for (std::int64_t s = first; s <= last; ++s)
            at(kNote + static_cast<std::size_t>(s)) |= 0x80;
    }

    std::vector<std::string> sends;
};

// Holds the four fields of an undo record, with a defaulted == so whole record lists compare at
// once.
struct Record {
    std::int64_t type;
    std::int64_t step;
    std::int64_t value;
    std::string text;
    bool operator==(const Record&) const = default;
};

std::vector<Record> seqRecords()
{
    std::vector<Record> records;
    for (const UndoRecord& r : DI1_Module::UNDO_SEQ.Records)
        records.push_back({ r.ActionType, r.Action, r.Value, r.Description });
    return records;
}

// Lets gtest print a Record as a tuple when a comparison fails.
void PrintTo(const Record& r, std::ostream* os)
{
    *os << "(" << r.type << ", " << r.step << ", " << r.value << ", \"" << r.text << "\")";
}

} // namespace

TEST_F(StepData, EachSetterChangesOnlyItsOwnBits)
{
    struct Case {
        const char* what;
        std::size_t index;
        std::uint8_t before;
        std::function<void()> edit;
        std::uint8_t after;
    };
    // 0xB2 is the tie bit plus 0x32, and setting note 67 (0x43) gives 0x80 | 0x43 = 0xC3. Velocity
    // 20 (0x14) on 0xD7 keeps the flag, giving 0x94.
    const std::vector<Case> cases = {
        { "note of a tied step keeps the tie", 145, 0xB2, [] { EVL_EDIT.set_Value_Note(17, 67); }, 0xC3 },
        { "untying keeps the note", 145, 0xC3, [] { EVL_EDIT.set_Value_TIE(17, 0); }, 0x43 },
        { "tying keeps the note", 145, 0x43, [] { EVL_EDIT.set_Value_TIE(17, 1); }, 0xC3 },
        { "velocity of an active step keeps the flag", 230, 0xD7, [] { EVL_EDIT.Change_and_Send_Seq_Vel(38, 20); },
            0x94 },
        { "clearing the active flag keeps the velocity", 230, 0x94, [] { EVL_EDIT.Change_and_Send_Seq_VHB(38, 0); },
            0x14 },
        { "setting the active flag keeps the velocity", 230, 0x14, [] { EVL_EDIT.Change_and_Send_Seq_VHB(38, 1); },
            0x94 },
        { "any slew flag but 0 stores 1", kSlew + 9, 0, [] { EVL_EDIT.set_Value_Slew(9, 3); }, 1 },
        { "slew 0 stores 0", kSlew + 9, 1, [] { EVL_EDIT.set_Value_Slew(9, 0); }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        at(c.index) = c.before;
        c.edit();
        EXPECT_EQ(at(c.index), c.after);
    }

    // Slew setters store only 0 or 1, but the getter returns whatever byte is there, here 4.
    at(kSlew + 4) = 4;
    EXPECT_EQ(EVL_EDIT.get_Value_Slew(4), 4) << "a stored slew reads back as stored";
    for (const std::uint8_t byte : { 0x00, 0x7F, 0x80, 0xFF }) {
        at(kNote + 3) = byte;
        at(kVelocity + 3) = byte;
        // Bit 7 is the flag and the low seven bits the value. For example 0xFF reads as flag 1 and
        // value 127, and 0x7F as flag 0 and value 127.
        const std::int64_t flag = byte >= 0x80 ? 1 : 0;
        EXPECT_EQ(EVL_EDIT.get_Value_Tie(3), flag) << int(byte);
        EXPECT_EQ(EVL_EDIT.is_Tie(3), flag == 1) << int(byte);
        EXPECT_EQ(EVL_EDIT.get_Velocity_HB(3), flag) << int(byte);
        EXPECT_EQ(EVL_EDIT.get_Value_Note(3), byte & 0x7F) << int(byte);
        EXPECT_EQ(EVL_EDIT.get_Value_Vel(3), byte & 0x7F) << int(byte);
    }
}

TEST_F(StepData, RootsAndLengthsFollowTheTieChains)
{
    setLength(63);
    // Steps 41 to 43 get the tie bit, so the note starting at 40 runs on through them.
    tie(41, 43);
    // Step 44 carries no tie bit yet also reports 40. The steps before it, 43 down to 41, are
    // tied, and 40 is the first one that is not.
    for (const std::int64_t s : { 41, 42, 43, 44 })
        EXPECT_EQ(EVL_EDIT.find_TieRoot(s), 40) << s;
    EXPECT_EQ(EVL_EDIT.find_TieRoot(0), -1);
    // The length counts the tied steps that follow: 41, 42 and 43 give 3.
    EXPECT_EQ(EVL_EDIT.get_NoteLength(40), 3);
    setLength(41);
    EXPECT_EQ(EVL_EDIT.get_NoteLength(40), 3) << "ties beyond the length still count";
    // Step 45 is untied, so 44 has no continuation.
    EXPECT_EQ(EVL_EDIT.get_NoteLength(44), 0);

    tie(0, 2);
    // Steps 1 and 0 before step 2 are both tied, so the chain reaches the start without finding an
    // untied step.
    EXPECT_EQ(EVL_EDIT.find_TieRoot(2), -1) << "a chain tied back through step 0 has no root";
    tie(63, 63);
    // Step 63 is the last, so 62 gets length 1 and 63 has no step after it to count.
    EXPECT_EQ(EVL_EDIT.get_NoteLength(62), 1);
    EXPECT_EQ(EVL_EDIT.get_NoteLength(63), 0);
}

TEST_F(StepData, AStepIsANoteOnlyWithinTheLength)
{
    setLength(20);
    // 33 has bit 7 clear, so is_Note goes by a nonzero velocity and the length, not by the active
    // flag.
    at(kVelocity + 25) = 33;
    const std::vector<std::uint8_t> before = EVL_EDIT.GetData();
    EXPECT_FALSE(EVL_EDIT.is_Note(25));
    setLength(30);
    EXPECT_TRUE(EVL_EDIT.is_Note(25));
    EXPECT_FALSE(EVL_EDIT.is_Note(26)) << "a rest is no note";
    // Apart from the length byte set back to 20, the image equals the one before, so is_Note only
    // reads.
    std::vector<std::uint8_t> after = EVL_EDIT.GetData();
    after[kLengthByte] = 20;
    EXPECT_EQ(after, before);
}

TEST_F(StepData, TheLengthMarksTheActiveStepsAndKeepsEverythingElse)
{
    // Gives a spread of velocities with bit 7 set or clear; for example step 3 holds 111 (0x6F)
    // and step 7 holds 259 & 0xFF = 3.
    for (std::size_t s = 0; s < 64; ++s)
        at(kVelocity + s) = static_cast<std::uint8_t>((s * 37) & 0xFF);
    setLength(40);
    std::vector<std::uint8_t> expected = EVL_EDIT.GetData();
    // With last step 9, step 3 becomes 0xEF and step 7 becomes 0x83, while step 10 (114, 0x72)
    // keeps bit 7 clear.
    for (std::size_t s = 0; s < 64; ++s)
        expected[kVelocity + s] = static_cast<std::uint8_t>((expected[kVelocity + s] & 0x7F) | (s <= 9 ? 0x80 : 0));

    EVL_EDIT.Set_SeqLength(9);
    EXPECT_EQ(EVL_EDIT.GetData(), expected) << "flags on 0..9 only, low bits and byte 95 kept";
    // Set_SeqLength works on the image alone and sends nothing.
    EXPECT_TRUE(sends.empty());

    // A length past 63 flags all 64 steps; length 0 flags step 0 alone.
    EVL_EDIT.Set_SeqLength(100);
    for (std::size_t s = 0; s < 64; ++s)
        EXPECT_EQ(EVL_EDIT.get_Velocity_HB(static_cast<std::int64_t>(s)), 1) << s;
    EVL_EDIT.Set_SeqLength(0);
    EXPECT_EQ(EVL_EDIT.get_Velocity_HB(0), 1);
    EXPECT_EQ(EVL_EDIT.get_Velocity_HB(1), 0);
}

TEST_F(StepData, NotesAreCreatedAndDeletedByTheirVelocityByteAlone)
{
    struct Case {
        const char* what;
        bool create;
        std::int64_t step;
        std::uint8_t velocityBefore;
        std::uint8_t velocityAfter;
        std::int64_t noteVelocity;
        Record record;
    };
    // Create sets the flag and keeps a stored velocity, adopting it as mNoteVelocity (0x37 becomes
    // 0xB7, and mNoteVelocity becomes 55). An empty step gets 0x80 | 100 = 228. Delete clears the
    // velocity bits and keeps bit 7 (0xC6 becomes 0x80, 0x09 becomes 0). Each record holds the
    // velocity bits from before: 55, 0, 70 and 9.
    const std::vector<Case> cases = {
        { "inactive step with a stored velocity", true, 12, 0x37, 0xB7, 55, { 10, 12, 55, "Step 13 note insert" } },
        { "empty step", true, 5, 0x00, 228, 100, { 10, 5, 0, "Step 6 note insert" } },
        { "active step", false, 33, 0xC6, 0x80, 100, { 9, 33, 70, "Step 34 note delete" } },
        { "inactive step", false, 7, 0x09, 0x00, 100, { 9, 7, 9, "Step 8 note delete" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DI1_Module::UNDO_SEQ.Reset();
        sends.clear();
        EVL_EDIT.mNoteVelocity = 100;
        const auto s = static_cast<std::size_t>(c.step);
        at(kVelocity + s) = c.velocityBefore;
        at(kNote + s) = 0xA1;

        c.create ? EVL_EDIT.Note_Create(c.step) : EVL_EDIT.Note_Delete(c.step);

        EXPECT_EQ(at(kVelocity + s), c.velocityAfter);
        EXPECT_EQ(at(kNote + s), 0xA1) << "pitch and tie untouched";
        EXPECT_EQ(EVL_EDIT.mNoteVelocity, c.noteVelocity);
        EXPECT_EQ(seqRecords(), std::vector<Record> { c.record });
        // Each edit sends kind 1, format 0, NRPN 320 + step and the new byte; for step 12 that is
        // byte 204, NRPN 332 and value 183.
        EXPECT_EQ(sends,
            std::vector<std::string> { "1 " + std::to_string(kVelocity + s) + " 0 " + std::to_string(320 + c.step) + " "
                + std::to_string(c.velocityAfter) + " send" });
    }
}

TEST_F(StepData, UndoRecordsHoldTheValueBeforeTheEdit)
{
    at(kNote + 9) = 48;
    at(kVelocity + 3) = 0x80 | 90;
    at(kSlew + 63) = 1;
    at(kNote + 0) = 0x80 | 12;

    // The record holds the note from before the edit, 48, not the new key 70 passed in.
    EVL_EDIT.UNDO_Set_Key(9, 70);
    // The record holds the velocity bits only, so 0x80 | 90 records 90.
    EVL_EDIT.UNDO_Set_Vel(3);
    EVL_EDIT.UNDO_Set_Slew(63);
    // Step 0's tie bit records 1; step 1's note byte is still 0, so its tie records 0.
    EVL_EDIT.UNDO_Set_Tie(0);
    EVL_EDIT.UNDO_Set_Tie(1);
    EXPECT_EQ(seqRecords(),
        (std::vector<Record> { { 2, 9, 48, "Step 10 Note" }, { 6, 3, 90, "Step 4 Vel." }, { 7, 63, 1, "Step 64 Slew" },
            { 8, 0, 1, "Step 1 Tie" }, { 8, 1, 0, "Step 2 Tie" } }));
}

TEST_F(StepData, ARunOfEditsOfOneStepLeavesOneRecordWithTheFirstValue)
{
    at(kVelocity + 5) = 40;
    // The second UNDO_Set_Vel for the same step finds a record of the same type and step on top
    // and is dropped, so the list keeps 40, the value before the first edit.
    EVL_EDIT.UNDO_Set_Vel(5);
    EVL_EDIT.Change_and_Send_Seq_Vel(5, 41);
    EVL_EDIT.UNDO_Set_Vel(5);
    EVL_EDIT.Change_and_Send_Seq_Vel(5, 42);
    EXPECT_EQ(seqRecords(), (std::vector<Record> { { 6, 5, 40, "Step 6 Vel." } }));
}

TEST_F(StepData, StepsAndValuesOutOfRangeTouchNothing)
{
    // The bytes around the steps belong to other data: a guard that failed
    // would show as a changed or sent byte here.
    std::vector<std::uint8_t> pattern(1024);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint8_t>(i * 13 + 5);
    // Length 63 makes every valid step active, so for step 20 only the value guards can stop the
    // edits below.
    pattern[kLengthByte] = 63;
    EVL_EDIT.SetData(pattern);

    for (const std::int64_t s : { -1, -2, 64, 100 }) {
        SCOPED_TRACE(s);
        EVL_EDIT.set_Value_Note(s, 10);
        EVL_EDIT.set_Value_TIE(s, 1);
        EVL_EDIT.set_Value_Slew(s, 1);
        EVL_EDIT.Send_Sequencer_Note(s);
        EVL_EDIT.Send_Sequencer_Velocity(s, 10);
        EVL_EDIT.Send_Sequencer_Slew(s);
        EVL_EDIT.Note_Create(s);
        EVL_EDIT.Note_Delete(s);
        EVL_EDIT.Change_and_Send_Seq_Note(s, 10);
        EVL_EDIT.Change_and_Send_Seq_Tie(s, 1);
        EVL_EDIT.Change_and_Send_Seq_VHB(s, 1);
        EVL_EDIT.Change_and_Send_Seq_Vel(s, 10);
        EVL_EDIT.Change_and_Send_Seq_Slew(s, 1);
        EVL_EDIT.Change_and_Send_Seq_Length(s);
        EVL_EDIT.UNDO_Set_Key(s, 10);
        EVL_EDIT.UNDO_Set_Vel(s);
        EVL_EDIT.UNDO_Set_Slew(s);
        EVL_EDIT.UNDO_Set_Tie(s);
        EVL_EDIT.UNDO_Set_NoteDelete(s);
        EVL_EDIT.UNDO_Set_NoteInsert(s);
        EXPECT_EQ(EVL_EDIT.get_Value_Note(s), 0);
        EXPECT_EQ(EVL_EDIT.get_Value_Vel(s), 0);
        EXPECT_EQ(EVL_EDIT.get_Value_Slew(s), 0);
        EXPECT_EQ(EVL_EDIT.get_Value_Tie(s), 0);
        EXPECT_EQ(EVL_EDIT.get_Velocity_HB(s), 0);
        EXPECT_FALSE(EVL_EDIT.is_Note(s));
        EXPECT_EQ(EVL_EDIT.get_NoteLength(s), 0);
        // find_TieRoot answers -1 for a step outside 0..63, just as the getters answer 0.
        EXPECT_EQ(EVL_EDIT.find_TieRoot(s), -1);
    }
    for (const std::int64_t v : { -1, 128, 300 }) {
        SCOPED_TRACE(v);
        EVL_EDIT.set_Value_Note(20, v);
        EVL_EDIT.Send_Sequencer_Velocity(20, v);
        EVL_EDIT.Change_and_Send_Seq_Note(20, v);
        EVL_EDIT.Change_and_Send_Seq_Vel(20, v);
        EVL_EDIT.UNDO_Set_Key(20, v);
    }
    for (const std::int64_t flag : { -1, 2 }) {
        EVL_EDIT.set_Value_TIE(20, flag);
        EVL_EDIT.Change_and_Send_Seq_Tie(20, flag);
        EVL_EDIT.Change_and_Send_Seq_VHB(20, flag);
        EVL_EDIT.Change_and_Send_Seq_Slew(20, flag);
    }
    // After all the calls, the image, the send log and the undo stack must be exactly as they
    // started.
    EXPECT_EQ(EVL_EDIT.GetData(), pattern);
    EXPECT_TRUE(sends.empty());
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}
