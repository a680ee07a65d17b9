/*
 * Keeps undo and redo stacks of records, each holding a type, an index (parameter, step or slot),
 * a value, a caption text and, for a program write, a program image. Count points at the record
 * undone next; the records above it are the ones Redo replays, until a new record cuts them off.
 * Parameter and step records are undone by swapping the stored value with the live one through a
 * read/apply target, so the same record then serves redo. A program-write record writes its image
 * back to the slot once and is not redone. The undo and redo captions follow each change, and the
 * free functions route undo and redo to the stack of the page in front.
 */
#include "model/UndoClass.h"

#include "model/PageInFront.h"
#include "model/ParameterTable.h"
#include "model/ParameterUndoLink.h"
#include "model/ProgramImageLayout.h"
#include "model/StepUndoLink.h"
#include "model/TZ_program.h"

#include <algorithm>
#include <utility>

namespace {

// Upper ends of the targets' index ranges; a record whose index lies outside its range is popped
// without applying anything.
constexpr std::int64_t kLastParameter = static_cast<std::int64_t>(Vozavor_DI1_Module::kDescriptorCount) - 1;
constexpr std::int64_t kLastStep = static_cast<std::int64_t>(ProgramImageLayout::kStepCount) - 1;

void showUndo(const std::string& text)
{
    UndoClass::setUndoCaption(text);
}

void showRedo(const std::string& text)
{
    UndoClass::setRedoCaption(text);
}

// A slot is stored as bank * kSlotsPerBank + program. The bank must not exceed kLastBank and the
// program kLastProgram; negative actions are refused before the division, which would give a
// negative remainder.
bool isSlot(std::int64_t action)
{
    if (action < 0) {
        return false;
    }
    return action / UndoClass::kSlotsPerBank <= UndoClass::kLastBank
        && action % UndoClass::kSlotsPerBank <= UndoClass::kLastProgram;
}

} // namespace

UndoClass::UndoClass()
{
    Constructor();
}

void UndoClass::Constructor()
{
    Reset();
}

// Count -1 means nothing to undo.
void UndoClass::Reset()
{
    Count = -1;
    // A fresh vector, so that the images of discarded writes are freed.
    Records = {};
}

void UndoClass::ResetTotal()
{
    Reset();
    showUndo(kCannotUndo);
    showRedo(kCannotRedo);
}

// Add and AddData drop a record with the same type and index as the top, so a run of edits on one
// field leaves one record and one undo returns to the value before the first of them.
bool UndoClass::topMatches(std::int64_t type, std::int64_t action) const
{
    if (!holdsTop(Count)) {
        return false;
    }
    const UndoRecord& top = Records[static_cast<std::size_t>(Count)];
    return top.ActionType == type && top.Action == action;
}

// Callers pass the Count they saw before calling out, so this also catches a Count moved or
// Records shrunk by that call.
bool UndoClass::holdsTop(std::int64_t top) const
{
    return top >= 0 && top == Count && static_cast<std::size_t>(top) < Records.size();
}

// With five records and Count 2 after two undos, records 0..2 are kept, the new one becomes index
// 3 and Count 3. The clamp turns a Count of -1 into keeping none.
void UndoClass::store(UndoRecord record)
{
    // What could have been redone belongs to a past the new edit replaces.
    const auto kept
        = static_cast<std::size_t>(std::clamp<std::int64_t>(Count + 1, 0, static_cast<std::int64_t>(Records.size())));
    Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(kept), Records.end());
    Records.push_back(std::move(record));
    Count = static_cast<std::int64_t>(Records.size()) - 1;
}

void UndoClass::Add(std::int64_t type, std::int64_t action, std::int64_t value, const std::string& text)
{
    if (topMatches(type, action)) {
        return;
    }
    store(UndoRecord { type, action, value, text, {} });
    showUndo(kUndoPrefix + text);
}

// Only full-size images are kept; any other size pushes nothing.
void UndoClass::AddData(
    std::int64_t type, std::int64_t action, const std::vector<std::uint8_t>& image, const std::string& text)
{
    if (image.size() != ProgramImageLayout::kImageSize || topMatches(type, action)) {
        return;
    }
    store(UndoRecord { type, action, 0, text, image });
    showUndo(kRestorePrefix + text);
}

// A record of an unknown type does nothing and stays on top.
void UndoClass::Undo()
{
    if (!holdsTop(Count)) {
        return;
    }
    switch (Records[static_cast<std::size_t>(Count)].ActionType) {
    case kParameter:
        Undo_Par();
        break;
    case kProgramWrite:
        Undo_Write();
        break;
    case kStepNote:
        Undo_Key();
        break;
    case kStepVelocity:
    case kNoteDelete:
    case kNoteInsert:
        Undo_Vel();
        break;
    case kStepSlew:
        Undo_Slew();
        break;
    case kStepTie:
        Undo_Tie();
        break;
    default:
        break;
    }
}

void UndoClass::Redo()
{
    const std::int64_t next = Count + 1;
    // A Count below -1 is refused before the cast, and next must name a stored record.
    if (Count < -1 || static_cast<std::size_t>(next) >= Records.size()) {
        return;
    }
    const std::int64_t type = Records[static_cast<std::size_t>(next)].ActionType;
    switch (type) {
    case kParameter:
        Redo_Par();
        break;
    case kProgramWrite:
        Redo_Write();
        break;
    case kStepNote:
    case kStepVelocity:
    case kNoteDelete:
    case kNoteInsert:
    case kStepSlew:
    case kStepTie:
        // A step record is replayed through the setters that undid it.
        redoBySwap(stepTarget(type));
        break;
    default:
        break;
    }
}

UndoClass::Target UndoClass::parameterTarget()
{
    return Target { 0, kLastParameter,
        [](std::int64_t index) { return ParameterUndoLink::slot.current().value(index); },
        [](std::int64_t index, std::int64_t value) { ParameterUndoLink::slot.current().setValue(index, value); } };
}

UndoClass::Target UndoClass::stepTarget(std::int64_t type)
{
    Target target { 0, kLastStep, {}, {} };
    switch (type) {
    case kStepNote:
        target.read = [](std::int64_t step) { return StepUndoLink::slot.current().get_Value_Note(step); };
        target.apply = [](std::int64_t step, std::int64_t note) { StepUndoLink::slot.current().setNote(step, note); };
        break;
    case kStepSlew:
        target.read = [](std::int64_t step) { return StepUndoLink::slot.current().get_Value_Slew(step); };
        target.apply = [](std::int64_t step, std::int64_t slew) { StepUndoLink::slot.current().setSlew(step, slew); };
        break;
    case kStepTie:
        target.read = [](std::int64_t step) { return StepUndoLink::slot.current().get_Value_Tie(step); };
        target.apply = [](std::int64_t step, std::int64_t tie) { StepUndoLink::slot.current().setTie(step, tie); };
        break;
    default:
        // Velocity, and a deleted or inserted note, which only its velocity
        // bits made or unmade.
        target.read = [](std::int64_t step) { return StepUndoLink::slot.current().get_Value_Vel(step); };
        target.apply = [](std::int64_t step, std::int64_t velocity) {
            StepUndoLink::slot.current().setVelocity(step, velocity);
        };
        break;
    }
    return target;
}

// Applies the stored value and keeps the current one in its place: a velocity record holding 64
// while the step has 100 sets 64 and keeps 100, which redo then restores.
void UndoClass::undoBySwap(const Target& target)
{
    const std::int64_t top = Count;
    const auto k = static_cast<std::size_t>(top);
    const std::int64_t action = Records[k].Action;
    const std::int64_t old = Records[k].Value;
    // A target that cannot exist is left alone; the record still goes, as it
    // would for a setter that ignores its value.
    if (action >= target.first && action <= target.last) {
        const std::int64_t current = target.read(action);
        target.apply(action, old);
        if (!holdsTop(top)) {
            // The setter's path emptied this stack; there is nothing to pop.
            return;
        }
        Records[k].Value = current;
    }
    showRedo(kRedoPrefix + Records[k].Description);
    Count = top - 1;
    showUndo(Count < 0 ? std::string(kNothingLeftToUndo)
                       : kUndoPrefix + Records[static_cast<std::size_t>(Count)].Description);
}

// The mirror of undoBySwap on the record above Count. When the setter's path moved Count or
// shortened the stack, nothing more is changed.
void UndoClass::redoBySwap(const Target& target)
{
    const std::int64_t top = Count;
    const auto k = static_cast<std::size_t>(top + 1);
    const std::int64_t action = Records[k].Action;
    const std::int64_t value = Records[k].Value;
    if (action >= target.first && action <= target.last) {
        const std::int64_t current = target.read(action);
        target.apply(action, value);
        if (Count != top || k >= Records.size()) {
            return;
        }
        Records[k].Value = current;
    }
    Count = top + 1;
    showUndo(kUndoPrefix + Records[k].Description);
    // The redo caption names the next record above, if there is one.
    showRedo(k + 1 < Records.size() ? kRedoPrefix + Records[k + 1].Description : std::string(kNothingToRedo));
}

void UndoClass::Undo_Par()
{
    undoBySwap(parameterTarget());
}

void UndoClass::Redo_Par()
{
    redoBySwap(parameterTarget());
}

void UndoClass::Undo_Key()
{
    undoBySwap(stepTarget(kStepNote));
}

void UndoClass::Undo_Vel()
{
    undoBySwap(stepTarget(kStepVelocity));
}

void UndoClass::Undo_Slew()
{
    undoBySwap(stepTarget(kStepSlew));
}

void UndoClass::Undo_Tie()
{
    undoBySwap(stepTarget(kStepTie));
}

// The slot is bank action / kSlotsPerBank and program action % kSlotsPerBank. A failed write
// returns with the record and Count unchanged, so the undo can be tried again. An image of the
// wrong size or an action that is no slot skips the write, but the record is still popped.
void UndoClass::Undo_Write()
{
    const std::int64_t top = Count;
    const auto k = static_cast<std::size_t>(top);
    const std::int64_t action = Records[k].Action;
    if (Records[k].Image.size() == ProgramImageLayout::kImageSize) {
        if (isSlot(action)) {
            writeProgram.require();
            TZ_program program;
            program.SetData(Records[k].Image);
            if (!writeProgram(program, action / kSlotsPerBank, action % kSlotsPerBank, true)) {
                return;
            }
            if (!holdsTop(top)) {
                return;
            }
        }
        // Written back (or never writable): the record cannot be redone, so
        // its image is not kept.
        Records[k].Image = {};
    }
    Count = top - 1;
    showUndo(Count < 0 ? std::string(kNothingLeftToUndo)
                       : kRestorePrefix + Records[static_cast<std::size_t>(Count)].Description);
    // Redo_Write changes nothing, so after a write undo the caption offers no redo.
    showRedo(kNothingToRedo);
}

void UndoClass::Redo_Write() { }

namespace DI1_Module {

namespace {

// Picks the stack by the page in front: the voice page undoes parameters, the banks page program
// writes and the sequencer page steps. Any other page has no stack, and then UnDo_Function and
// ReDo_Function do nothing.
UndoClass* stackInFront()
{
    switch (DI1_FunctionsModule::Display_Type) {
    case DI1_FunctionsModule::kVoicePage:
        return &UNDO_PAR;
    case DI1_FunctionsModule::kBanksPage:
        return &UNDO_DATA;
    case DI1_FunctionsModule::kSequencerPage:
        return &UNDO_SEQ;
    default:
        return nullptr;
    }
}

} // namespace

void UnDo_Function()
{
    if (UndoClass* stack = stackInFront()) {
        stack->Undo();
    }
}

void ReDo_Function()
{
    if (UndoClass* stack = stackInFront()) {
        stack->Redo();
    }
}

} // namespace DI1_Module
