#pragma once

#include <cstdint>
#include <string>

// The actions on single programs: a slot of the editor's banks or the edit
// buffer, chosen by an action code, and the menus that offer them.
namespace ModPop {

// Action codes of ProgramListMenu.
inline constexpr std::int64_t kCopySlot = 1;
inline constexpr std::int64_t kCopyEditBuffer = 2;
inline constexpr std::int64_t kPasteToEditBuffer = 3;
inline constexpr std::int64_t kPasteToBank = 4;
inline constexpr std::int64_t kSaveSlot = 5;
inline constexpr std::int64_t kLoadProgram = 6;
inline constexpr std::int64_t kInitializeSlot = 7;
inline constexpr std::int64_t kInitializeEditBuffer = 8;
inline constexpr std::int64_t kRenameSlot = 9;
inline constexpr std::int64_t kAuditionCurrent = 11;
inline constexpr std::int64_t kSaveEditBuffer = 12;
inline constexpr std::int64_t kLoadSingleProgram = 15;

// Runs one action on slot (bank, program) or on the edit buffer:
//  1 the slot's copy becomes the only clipboard entry;
//  2 the instrument's edit buffer goes on the clipboard when it arrives;
//  3 the first clipboard program goes to the edit buffer;
//  4 the clipboard is pasted into the bank from the slot on (after a
//    question);
//  5 the slot's program is offered as a single-program file under its name;
//  6, 15 a single-program file is loaded into the edit buffer (never into
//    the slot);
//  7 the slot is recorded for undo and gets the default program, written at
//    once without a question;
//  8 the edit buffer gets the default program, sent at once;
//  9 the rename dialog opens for the slot;
// 11 the current selection (not the slot given) goes to the edit buffer;
// 12 the instrument's edit buffer is saved to a file when it arrives.
// Any other code does nothing; so does a slot outside banks 0..9 and
// programs 0..98 (or one holding no program) for the codes that use one.
void ProgramListMenu(std::int64_t code, std::int64_t bank, std::int64_t program);

// The action menu of one bank program at the mouse: copy, paste (while the
// clipboard holds programs), rename, save, load and initialise. `name` is
// the slot's name as stored; the menu shows it trimmed.
void ProgBankMenu(const std::string& name, std::int64_t bank, std::int64_t program);

// The 26 category names at the mouse: the chosen category, or -1.
std::int64_t SetCategory();

} // namespace ModPop
