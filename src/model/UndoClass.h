#pragma once

#include "model/Hook.h"
#include "model/InstrumentNumbers.h"
#include "model/UndoRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TZ_program;

// An undo stack: the records of one page's edits, each holding the value
// from before its edit (or, for a program write, the program about to be
// overwritten), and the Edit menu texts that name them.
//
// Records 0..Count can be undone, the newest at Count. Records above Count
// were undone and can be redone until the next stored push, which discards
// them. A push for the same type and target as the top record is dropped,
// so a run of edits of one target is undone in one step. There is no depth
// limit.
class UndoClass {
public:
    // Record types.
    static constexpr std::int64_t kParameter = 1;
    static constexpr std::int64_t kStepNote = 2;
    static constexpr std::int64_t kProgramWrite = 5;
    static constexpr std::int64_t kStepVelocity = 6;
    static constexpr std::int64_t kStepSlew = 7;
    static constexpr std::int64_t kStepTie = 8;
    static constexpr std::int64_t kNoteDelete = 9;
    static constexpr std::int64_t kNoteInsert = 10;

    // A program-write record's target is bank * kSlotsPerBank + program,
    // for the instrument's banks 0..9 and programs 0..98.
    static constexpr std::int64_t kSlotsPerBank = 1000;
    static constexpr std::int64_t kLastBank = InstrumentNumbers::kLastBank;
    static constexpr std::int64_t kLastProgram = InstrumentNumbers::kLastProgram;
    static_assert(kLastProgram < kSlotsPerBank);

    // Edit menu texts. The emptied stack's texts end with a blank, the texts
    // after the last undo do not; the menu shows them as they are.
    static constexpr const char* kCannotUndo = "Can't Undo ";
    static constexpr const char* kCannotRedo = "Can't Redo ";
    static constexpr const char* kNothingLeftToUndo = "Can't Undo";
    static constexpr const char* kNothingToRedo = "Can't Redo";
    static constexpr const char* kUndoPrefix = "Undo ";
    static constexpr const char* kRedoPrefix = "Redo ";
    static constexpr const char* kRestorePrefix = "Restore ";

    // Where the Edit menu's Undo and Redo texts go; the main window connects
    // them. Until a menu exists there is no text to set.
    static inline Hook<void(const std::string&)> setUndoCaption { "UndoClass::setUndoCaption", Hooks::setByMainWindow,
        Hooks::doNothing };
    static inline Hook<void(const std::string&)> setRedoCaption { "UndoClass::setRedoCaption", Hooks::setByMainWindow,
        Hooks::doNothing };

    // Writes a program into memory slot (bank, number) of the instrument and
    // of the editor's bank store; with refresh the lists showing the bank
    // redraw. False when nothing was written (no output open): the record
    // then stays, so the undo can be tried again. The SysEx services connect
    // it.
    static inline Hook<bool(const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh)>
        writeProgram { "UndoClass::writeProgram", Hooks::mustBeSet };

    UndoClass();
    virtual ~UndoClass() = default;
    UndoClass(const UndoClass&) = default;
    UndoClass& operator=(const UndoClass&) = default;
    UndoClass(UndoClass&&) = default;
    UndoClass& operator=(UndoClass&&) = default;

    // Empties the stack; the menu texts stay.
    virtual void Reset();
    // Pushes a record of any type but a program write, and names it in the
    // Undo item.
    virtual void Add(std::int64_t type, std::int64_t action, std::int64_t value, const std::string& text);
    // Takes back the top record.
    virtual void Undo();
    // Pushes a program-write record with its own copy of the image; an image
    // that is not 1024 bytes pushes nothing.
    virtual void AddData(
        std::int64_t type, std::int64_t action, const std::vector<std::uint8_t>& image, const std::string& text);
    // An empty stack.
    virtual void Constructor();
    // Replays the record just above the top.
    virtual void Redo();
    // Empties the stack and sets the texts "Can't Undo " and "Can't Redo ".
    virtual void ResetTotal();

    // The undo or redo of one record type; Undo and Redo choose.
    virtual void Undo_Par();
    virtual void Undo_Write();
    // Nothing: no image of the program an undone write replaced is kept.
    virtual void Redo_Write();
    virtual void Redo_Par();
    virtual void Undo_Key();
    virtual void Undo_Vel();
    virtual void Undo_Slew();
    virtual void Undo_Tie();

    // Index of the top record; -1 when there is none to undo.
    std::int64_t Count = -1;
    // Oldest first: the records that can be undone, then those undone.
    std::vector<UndoRecord> Records;

private:
    // How a record reaches its target: the targets it can have, the reader of
    // the current value and the setter with sending on.
    struct Target {
        std::int64_t first = 0;
        std::int64_t last = 0;
        std::function<std::int64_t(std::int64_t target)> read;
        std::function<void(std::int64_t target, std::int64_t value)> apply;
    };

    static Target parameterTarget();
    static Target stepTarget(std::int64_t type);

    bool topMatches(std::int64_t type, std::int64_t action) const;
    bool holdsTop(std::int64_t top) const;
    void store(UndoRecord record);
    void undoBySwap(const Target& target);
    void redoBySwap(const Target& target);
};

// The three undo stacks, one for each page that can undo. They exist from the
// start; start-up empties them, and entering a page empties its own.
namespace DI1_Module {

// Parameter edits, voice page.
inline UndoClass UNDO_PAR;
// Program writes into memory slots, banks page.
inline UndoClass UNDO_DATA;
// Step edits, sequencer page.
inline UndoClass UNDO_SEQ;

// The Edit menu's Undo and Redo: act on the stack of the page in front, and
// do nothing on a page without one.
void UnDo_Function();
void ReDo_Function();

} // namespace DI1_Module
