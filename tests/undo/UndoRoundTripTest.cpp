/*
 * Drives each undo stack through undo and redo and checks where every change lands: the control's
 * value, the edit buffer byte, the bytes sent to the instrument and the Edit menu captions in the
 * fixture's log. Each test sets the page in front to the one matching the stack it filled, the
 * voice page for parameter records, the banks page for program writes and the sequencer page for
 * step records, before calling UnDo_Function or ReDo_Function. An undo swaps the current value
 * into the record, so the following redo restores the other side.
 */
#include "EditBufferStepTarget.h"
#include "UndoRoundTripFixture.h"

#include "midi/MidiInputHooks.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "model/ParameterTable.h"
#include "model/ParameterUndoLink.h"
#include "model/UndoClass.h"
#include "sysex/ModuleNew.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/RUD_Zip.h"

#include <string>
#include <vector>

using Declaration_Module::EVL_EDIT;

namespace {

using ParameterUndo = UndoRoundTrip;
using WriteUndo = UndoRoundTrip;
using StepUndo = UndoRoundTrip;

constexpr int kDecay = 38;
// The NRPN number 68 is 0x44, the low byte seen in the sent messages.
constexpr int kDecayNrpn = 68;

std::uint8_t& editByte(int index)
{
    return EVL_EDIT.image()[static_cast<std::size_t>(index)];
}

// The user's drag of a knob: each value sent is recorded first, as the
// control does.
void drag(int index, int nrpn, std::initializer_list<int> values)
{
    for (const int value : values) {
        // Recording before each send means every value of the drag is offered to the undo stack;
        // the test then finds only one record, holding the value from before the drag.
        ParameterUndoLink::set_UNDO(index);
        ModuleNew::SendParamChange(1, index, 0, nrpn, value, true);
    }
}

} // namespace

TEST_F(ParameterUndo, UndoAndRedoOfAKnobDragReachTheControlTheEditBufferAndTheInstrument)
{
    // Sets the starting value 100, which the drag's single record keeps.
    ModuleNew::SendParamChange(1, kDecay, 0, kDecayNrpn, 100, false);
    drag(kDecay, kDecayNrpn, { 80, 50, 20 });
    UndoClass& stack = DI1_Module::UNDO_PAR;
    ASSERT_EQ(stack.Records.size(), 1u);
    EXPECT_EQ(stack.Records[0].Value, 100);
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Undo DECAY" }));
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kVoicePage;
    world->clearRecord();
    log.clear();

    DI1_Module::UnDo_Function();
    EXPECT_EQ(Vozavor_DI1_Module::ParV[kDecay]->xValue, 100);
    EXPECT_EQ(editByte(kDecay), 100);
    // The NRPN for number 68 and value 100, spelled out: number bytes 0 and 0x44, value bytes 0
    // and 0x64.
    EXPECT_EQ(sentBytes(), (Bytes { 0xB0, 0x63, 0x00, 0xB0, 0x62, 0x44, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x64 }));
    EXPECT_EQ(log, (std::vector<std::string> { "redo caption Redo DECAY", "undo caption Can't Undo" }));
    ASSERT_EQ(stack.Records.size(), 1u);
    // After the undo the record holds 20, the value it replaced, ready for the redo.
    EXPECT_EQ(stack.Records[0].Value, 20);
    world->clearRecord();
    log.clear();

    DI1_Module::ReDo_Function();
    EXPECT_EQ(Vozavor_DI1_Module::ParV[kDecay]->xValue, 20);
    EXPECT_EQ(editByte(kDecay), 20);
    EXPECT_EQ(sentBytes(), nrpn(kDecayNrpn, 20));
    EXPECT_EQ(stack.Records[0].Value, 100);
    // Count 0 after the redo shows the record back on the undo side.
    EXPECT_EQ(stack.Count, 0);
    EXPECT_EQ(log, (std::vector<std::string> { "undo caption Undo DECAY", "redo caption Can't Redo" }));
}

TEST_F(ParameterUndo, AParameterReceivedFromTheInstrumentIsRecordedBeforeItChanges)
{
    ModuleNew::SendParamChange(1, kDecay, 0, kDecayNrpn, 64, false);
    ASSERT_TRUE(MidiInputHooks::recordParameterUndo);
    // The hook records the current value 64 before the received value 10 is written, so undoing
    // restores 64 and sends it.
    MidiInputHooks::recordParameterUndo(kDecay);
    EVL_EDIT.SetParamChange(kDecay, 10);

    ASSERT_EQ(DI1_Module::UNDO_PAR.Records.size(), 1u);
    EXPECT_EQ(DI1_Module::UNDO_PAR.Records[0].Value, 64);
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kVoicePage;
    DI1_Module::UnDo_Function();
    EXPECT_EQ(editByte(kDecay), 64);
    EXPECT_EQ(sentBytes(), nrpn(kDecayNrpn, 64));
}

TEST_F(WriteUndo, UndoWritesTheOverwrittenProgramBackIntoItsSlot)
{
    const std::vector<std::uint8_t> before = namedImage(3, "Velvet Pad");
    TZ_program inSlot;
    inSlot.SetData(before);
    // Records the slot's current program for bank 7, slot 93 before the write replaces it.
    inSlot.set_PRG_UNDO(7, 93);
    TZ_program replacement;
    replacement.SetData(namedImage(9, "Init Program"));
    ZZZZZ::Send_Write_Program(replacement, 7, 93, true);
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kBanksPage;
    world->clearRecord();
    log.clear();

    DI1_Module::UnDo_Function();
    const Bytes sent = sentBytes();
    ASSERT_EQ(sent.size(), 1184u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 12),
        (Bytes { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x02, 0x07, 0x5D }));
    EXPECT_EQ(sent.back(), 0xF7);
    // Unpacking the whole sent dump must give back the overwritten image byte for byte.
    EXPECT_EQ(RUD_Zip::UnPackData(std::string(sent.begin(), sent.end())), std::string(before.begin(), before.end()));
    const auto& slot = Declaration_Module::QVM_PROG[7][93];
    ASSERT_TRUE(slot);
    EXPECT_EQ(*slot->Data, before);
    EXPECT_EQ(
        log, (std::vector<std::string> { "update banks 7", "undo caption Can't Undo", "redo caption Can't Redo" }));
    // Count -1 means the data stack is empty after the undo.
    EXPECT_EQ(DI1_Module::UNDO_DATA.Count, -1);

    world->clearRecord();
    log.clear();
    DI1_Module::ReDo_Function();
    // The write's undo leaves nothing to redo, so neither call sends or logs anything.
    DI1_Module::UnDo_Function();
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(StepUndo, AVelocityRecordSendsTheWholeStepByteBothWays)
{
    EditBufferStepTarget sequencer;
    // The velocity of step 20 sits at byte 192 + 20 = 212; the record holds 50.
    editByte(192 + 20) = 0x80 + 90; // active, velocity 90
    DI1_Module::UNDO_SEQ.Add(UndoClass::kStepVelocity, 20, 50, "Step 21 Vel.");
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kSequencerPage;
    log.clear();

    DI1_Module::UnDo_Function();
    // Undo sends byte 212 as NRPN 212 + 128 = 340, which is 2 and 0x54, with value 0x80 + 50 =
    // 178, which is 1 and 0x32.
    EXPECT_EQ(sentBytes(), (Bytes { 0xB0, 0x63, 0x02, 0xB0, 0x62, 0x54, 0xB0, 0x06, 0x01, 0xB0, 0x26, 0x32 }));
    EXPECT_EQ(editByte(212), 0x80 + 50);
    EXPECT_EQ(log, (std::vector<std::string> { "redo caption Redo Step 21 Vel.", "undo caption Can't Undo" }));
    world->clearRecord();

    DI1_Module::ReDo_Function();
    EXPECT_EQ(sentBytes(), nrpn(340, 0x80 + 90));
    EXPECT_EQ(editByte(212), 0x80 + 90);
}

TEST_F(StepUndo, EachStepRecordTypeGoesThroughItsOwnSetterAndKeepsTheOtherBits)
{
    struct Case {
        std::int64_t type;
        int step;
        int byteIndex;
        int byteBefore;
        std::int64_t recorded;
        int byteAfter; // also the value sent
    };
    // The byte index follows the step: 128 plus it for note and tie, 192 plus it for velocity and
    // 256 plus it for slew, as these cases give them.
    const std::vector<Case> cases = {
        { UndoClass::kStepNote, 3, 131, 0x80 + 60, 48, 0x80 + 48 }, // tie flag kept
        { UndoClass::kStepTie, 3, 131, 0x80 + 60, 0, 60 }, // note kept
        { UndoClass::kStepVelocity, 5, 197, 0x80 + 64, 100, 0x80 + 100 }, // active flag kept
        { UndoClass::kNoteDelete, 5, 197, 0x80, 90, 0x80 + 90 }, // deleted note comes back
        { UndoClass::kNoteInsert, 6, 198, 0x80 + 100, 0, 0x80 }, // inserted note becomes a rest
        { UndoClass::kStepSlew, 9, 265, 1, 0, 0 },
    };
    EditBufferStepTarget sequencer;
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kSequencerPage;
    for (const Case& c : cases) {
        editByte(c.byteIndex) = static_cast<std::uint8_t>(c.byteBefore);
        // Emptying the stack first leaves only this case's record for the undo and redo to act on.
        DI1_Module::UNDO_SEQ.ResetTotal();
        DI1_Module::UNDO_SEQ.Add(c.type, c.step, c.recorded, "Step");
        world->clearRecord();

        DI1_Module::UnDo_Function();
        EXPECT_EQ(editByte(c.byteIndex), c.byteAfter) << c.type;
        // The NRPN number is the edit-buffer index plus 128, and its value is the whole byte, so
        // the kept bits are sent too.
        EXPECT_EQ(sentBytes(), nrpn(c.byteIndex + 128, c.byteAfter)) << c.type;

        world->clearRecord();
        DI1_Module::ReDo_Function();
        EXPECT_EQ(editByte(c.byteIndex), c.byteBefore) << c.type;
        EXPECT_EQ(sentBytes(), nrpn(c.byteIndex + 128, c.byteBefore)) << c.type;
    }
}

TEST_F(StepUndo, AValueAlreadyInPlaceSendsNothingButTheRecordIsStillSwappedAndPopped)
{
    EditBufferStepTarget sequencer;
    editByte(192 + 20) = 0x80 + 50;
    DI1_Module::UNDO_SEQ.Add(UndoClass::kStepVelocity, 20, 50, "Step 21 Vel.");
    DI1_Module::UNDO_SEQ.Add(UndoClass::kStepSlew, 70, 1, "Step 71 Slew");
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kSequencerPage;
    log.clear();

    DI1_Module::UnDo_Function();
    DI1_Module::UnDo_Function();
    // Neither undo changes a byte, so nothing is sent, yet both records are popped and the
    // captions still move, ending with Count at -1.
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Count, -1);
    EXPECT_EQ(log,
        (std::vector<std::string> { "redo caption Redo Step 71 Slew", "undo caption Undo Step 21 Vel.",
            "redo caption Redo Step 21 Vel.", "undo caption Can't Undo" }));
}
