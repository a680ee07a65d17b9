// The sequencer members of the program class: the step bytes of the image,
// their edits and messages, their undo records and the page's redraws.
#include "model/TZ_program.h"

#include "model/EditBufferWaits.h"
#include "model/EditorSurfaceLink.h"
#include "model/InstrumentHooks.h"
#include "model/ProgramImageLayout.h"
#include "model/UndoClass.h"

#include <stdexcept>
#include <string>

namespace {

using namespace ProgramImageLayout;

// The parameter-change service's plain store-and-send, as every step edit
// uses it.
constexpr std::int64_t kStoreAndSend = 1;
// Passed as the format argument of every step send; steps go out as plain values.
constexpr std::int64_t kPlainFormat = 0;
// Returned by find_TieRoot when no untied step lies before the step; Update_Seq_Step then starts
// from step 0.
constexpr std::int64_t kNoRoot = -1;

// Every public member checks the step first, so a step outside 0..kLastStep never reaches the byte
// accessors, whose offsets would otherwise land on neighbouring data.
bool isStep(std::int64_t step)
{
    return step >= 0 && step <= kLastStep;
}

bool isStepValue(std::int64_t value)
{
    return value >= 0 && value <= kLastStepValue;
}

bool isFlag(std::int64_t flag)
{
    return flag == 0 || flag == 1;
}

// Clears the step flag (the tie bit in a note byte, the active bit in a velocity byte) and leaves
// the note or velocity field.
std::uint8_t lowBits(std::uint8_t byte)
{
    return static_cast<std::uint8_t>(byte & ~kStepFlag);
}

// The value must already fit below the flag bit; callers check it with isStepValue or take it from
// lowBits.
std::uint8_t withFlag(std::int64_t value, bool flag)
{
    return static_cast<std::uint8_t>(value | (flag ? kStepFlag : 0));
}

} // namespace

// image() raises MissingObjectError without an image, and at() raises std::out_of_range when the
// image ends before offset + step, so a short image throws instead of being written past its end.
std::uint8_t& TZ_program::stepByte(std::size_t offset, std::int64_t step)
{
    return image().at(offset + static_cast<std::size_t>(step));
}

std::uint8_t TZ_program::stepByte(std::size_t offset, std::int64_t step) const
{
    return image().at(offset + static_cast<std::size_t>(step));
}

// Sends the byte already stored, so callers change the byte first. The NRPN number is the image
// index plus kStepNrpnOffset: step 5's note byte is index 133 and goes out as 133 +
// kStepNrpnOffset.
void TZ_program::sendStepByte(std::size_t offset, std::int64_t step)
{
    const auto index = static_cast<std::int64_t>(offset) + step;
    InstrumentHooks::sendParamChange(
        kStoreAndSend, index, kPlainFormat, index + kStepNrpnOffset, stepByte(offset, step), true);
}

// The description counts steps from one, so step 0 with " Tie" reads "Step 1 Tie". Add drops the
// record when the top one has the same type and step, so repeated edits of one field keep the
// value from before the first of them.
void TZ_program::pushStepRecord(std::int64_t type, std::int64_t step, std::int64_t value, const char* what) const
{
    DI1_Module::UNDO_SEQ.Add(type, step, value, "Step " + std::to_string(step + 1) + what);
}

// The tie bit is stripped, so the result is the pitch alone.
std::int64_t TZ_program::get_Value_Note(std::int64_t step) const
{
    return isStep(step) ? lowBits(stepByte(kStepNoteOffset, step)) : 0;
}

std::int64_t TZ_program::get_Value_Slew(std::int64_t step) const
{
    return isStep(step) ? stepByte(kStepSlewOffset, step) : 0;
}

std::int64_t TZ_program::get_Value_Vel(std::int64_t step) const
{
    return isStep(step) ? lowBits(stepByte(kStepVelocityOffset, step)) : 0;
}

// Keeps the tie bit; a step or note out of range leaves the byte untouched.
void TZ_program::set_Value_Note(std::int64_t step, std::int64_t note)
{
    if (!isStep(step) || !isStepValue(note)) {
        return;
    }
    std::uint8_t& byte = stepByte(kStepNoteOffset, step);
    byte = withFlag(note, (byte & kStepFlag) != 0);
}

// The whole byte becomes 0 or 1, since a slew byte carries no flag to keep.
void TZ_program::set_Value_Slew(std::int64_t step, std::int64_t flag)
{
    if (isStep(step)) {
        stepByte(kStepSlewOffset, step) = flag != 0 ? 1 : 0;
    }
}

void TZ_program::set_Value_Vel(std::int64_t step, std::int64_t velocity)
{
    if (!isStep(step) || !isStepValue(velocity)) {
        return;
    }
    std::uint8_t& byte = stepByte(kStepVelocityOffset, step);
    byte = withFlag(velocity, (byte & kStepFlag) != 0);
}

std::int64_t TZ_program::get_Velocity_HB(std::int64_t step) const
{
    return isStep(step) && (stepByte(kStepVelocityOffset, step) & kStepFlag) != 0 ? 1 : 0;
}

// Rebuilds the byte from the pitch and the new flag, so the pitch survives. Unlike set_Value_VHB,
// a flag other than 0 or 1 is ignored.
void TZ_program::set_Value_TIE(std::int64_t step, std::int64_t flag)
{
    if (isStep(step) && isFlag(flag)) {
        stepByte(kStepNoteOffset, step) = withFlag(get_Value_Note(step), flag != 0);
    }
}

std::int64_t TZ_program::get_Value_Tie(std::int64_t step) const
{
    return isStep(step) && (stepByte(kStepNoteOffset, step) & kStepFlag) != 0 ? 1 : 0;
}

void TZ_program::set_Value_VHB(std::int64_t step, std::int64_t flag)
{
    if (isStep(step)) {
        stepByte(kStepVelocityOffset, step) = withFlag(get_Value_Vel(step), flag != 0);
    }
}

void TZ_program::Send_Sequencer_Note(std::int64_t step)
{
    if (isStep(step)) {
        sendStepByte(kStepNoteOffset, step);
    }
}

void TZ_program::Send_Sequencer_Velocity(std::int64_t step, std::int64_t velocity)
{
    if (isStep(step) && isStepValue(velocity)) {
        set_Value_Vel(step, velocity);
        sendStepByte(kStepVelocityOffset, step);
    }
}

void TZ_program::Send_Sequencer_Slew(std::int64_t step)
{
    if (isStep(step)) {
        sendStepByte(kStepSlewOffset, step);
    }
}

// The undo record is pushed first, so it holds the velocity from before the edit, possibly 0. A
// stored velocity of 64 stays 64, a rest (0) becomes 100. Velocity and active flag share one byte,
// so one send carries both; the note byte is not sent.
void TZ_program::Note_Create(std::int64_t step)
{
    if (!isStep(step)) {
        return;
    }
    UNDO_Set_NoteInsert(step);
    mNoteVelocity = get_Value_Vel(step);
    if (mNoteVelocity < 1) {
        mNoteVelocity = 100;
    }
    set_Value_Vel(step, mNoteVelocity);
    set_Value_VHB(step, 1);
    sendStepByte(kStepVelocityOffset, step);
}

bool TZ_program::is_Note(std::int64_t step) const
{
    // A step beyond the last step played never counts: with byte 95 at 15, step 16 is no note even
    // with velocity 90. The active flag is not read.
    return isStep(step) && SequencerLen() >= step && get_Value_Vel(step) > 0;
}

void TZ_program::Note_Delete(std::int64_t step)
{
    if (!isStep(step)) {
        return;
    }
    // Send_Sequencer_Velocity clears only the velocity bits, keeps the active flag and sends the
    // byte.
    UNDO_Set_NoteDelete(step);
    Send_Sequencer_Velocity(step, 0);
}

bool TZ_program::is_Tie(std::int64_t step) const
{
    return get_Value_Tie(step) == 1;
}

void TZ_program::Change_and_Send_Seq_Note(std::int64_t step, std::int64_t note)
{
    if (isStep(step) && isStepValue(note)) {
        set_Value_Note(step, note);
        sendStepByte(kStepNoteOffset, step);
    }
}

void TZ_program::Change_and_Send_Seq_Tie(std::int64_t step, std::int64_t flag)
{
    if (!isStep(step) || !isFlag(flag)) {
        return;
    }
    set_Value_TIE(step, flag);
    sendStepByte(kStepNoteOffset, step);
    // The send redrew the step only when it now starts a note of its own;
    // the note it belongs to (or that now ends before it) is drawn from its
    // root.
    Update_Seq_Step(find_TieRoot(step));
}

void TZ_program::Change_and_Send_Seq_VHB(std::int64_t step, std::int64_t flag)
{
    if (isStep(step) && isFlag(flag)) {
        set_Value_VHB(step, flag);
        sendStepByte(kStepVelocityOffset, step);
    }
}

void TZ_program::Change_and_Send_Seq_Vel(std::int64_t step, std::int64_t velocity)
{
    if (isStep(step) && isStepValue(velocity)) {
        set_Value_Vel(step, velocity);
        sendStepByte(kStepVelocityOffset, step);
    }
}

void TZ_program::Change_and_Send_Seq_Slew(std::int64_t step, std::int64_t flag)
{
    if (isStep(step) && isFlag(flag)) {
        set_Value_Slew(step, flag);
        sendStepByte(kStepSlewOffset, step);
    }
}

void TZ_program::Change_and_Send_Seq_Length(std::int64_t lastStep)
{
    if (!isStep(lastStep)) {
        return;
    }
    // The active flags change here without being sent, so the instrument's
    // own idea of them is read back once the burst of changes is over.
    InstrumentHooks::sendParamChange(kStoreAndSend, static_cast<std::int64_t>(kSequenceLengthByte), kPlainFormat,
        kSequenceLengthNrpn, lastStep, true);
    EditBufferRequestTimer::start();
}

std::int64_t TZ_program::SequencerLen() const
{
    return byteAt(kSequenceLengthByte);
}

// Only the following steps' tie flags are read, never the step's own: with steps 5 and 6 tied and
// step 7 untied, step 4 gives 2.
std::int64_t TZ_program::get_NoteLength(std::int64_t step) const
{
    if (!isStep(step)) {
        return 0;
    }
    std::int64_t count = 0;
    for (std::int64_t p = step + 1; p <= kLastStep && is_Tie(p); ++p) {
        ++count;
    }
    return count;
}

void TZ_program::Display_SeqLength() const
{
    EditorSurfaceLink::slot.current().displaySequenceLength(*this);
}

void TZ_program::Update_Sequencer() const
{
    EditorSurfaceLink::slot.current().updateSequencer(*this);
}

void TZ_program::Update_Seq_Step(std::int64_t step) const
{
    EditorSurfaceLink::slot.current().updateSequencerStep(*this, step);
}

// Walks backward from the step before and ignores the step's own tie: with steps 4 and 3 tied and
// step 2 untied, step 5 gives 2.
std::int64_t TZ_program::find_TieRoot(std::int64_t step) const
{
    if (!isStep(step)) {
        return kNoRoot;
    }
    // Before step 0 counts as untied: bytes 127 and 191 belong to other data.
    for (std::int64_t p = step - 1; p >= 0; --p) {
        if (!is_Tie(p)) {
            return p;
        }
    }
    return kNoRoot;
}

// The size check runs before the loop, so a short image throws with no flag changed instead of
// at() throwing partway. Length 15 activates steps 0..15 and deactivates 16..63; a negative length
// deactivates every step, 63 or more activates all.
void TZ_program::Set_SeqLength(std::int64_t length)
{
    Image& bytes = image();
    if (bytes.size() < kStepVelocityOffset + kStepCount) {
        throw std::out_of_range("program image too short for the sequencer steps");
    }
    for (std::int64_t step = 0; step <= kLastStep; ++step) {
        set_Value_VHB(step, step <= length ? 1 : 0);
    }
}

void TZ_program::Update_Seq_Slew(std::int64_t step) const
{
    EditorSurfaceLink::slot.current().updateSequencerSlew(*this, step);
}

void TZ_program::UNDO_Set_Tie(std::int64_t step) const
{
    if (isStep(step)) {
        pushStepRecord(UndoClass::kStepTie, step, get_Value_Tie(step), " Tie");
    }
}

void TZ_program::UNDO_Set_Vel(std::int64_t step) const
{
    if (isStep(step)) {
        pushStepRecord(UndoClass::kStepVelocity, step, get_Value_Vel(step), " Vel.");
    }
}

void TZ_program::UNDO_Set_Slew(std::int64_t step) const
{
    if (isStep(step)) {
        pushStepRecord(UndoClass::kStepSlew, step, get_Value_Slew(step), " Slew");
    }
}

// The note is only checked; the record holds the pitch being replaced.
void TZ_program::UNDO_Set_Key(std::int64_t step, std::int64_t note) const
{
    if (isStep(step) && isStepValue(note)) {
        pushStepRecord(UndoClass::kStepNote, step, get_Value_Note(step), " Note");
    }
}

// A delete or an insert is recorded by the velocity before it, because undo restores that field
// alone for both.
void TZ_program::UNDO_Set_NoteDelete(std::int64_t step) const
{
    if (isStep(step)) {
        pushStepRecord(UndoClass::kNoteDelete, step, get_Value_Vel(step), " note delete");
    }
}

void TZ_program::UNDO_Set_NoteInsert(std::int64_t step) const
{
    if (isStep(step)) {
        pushStepRecord(UndoClass::kNoteInsert, step, get_Value_Vel(step), " note insert");
    }
}
