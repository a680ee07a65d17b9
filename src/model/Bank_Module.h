#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <functional>
#include <memory>

// The slot exchange of the program lists: a row dragged from one program list
// and dropped on a row of another swaps the two bank slots, in the editor's
// banks and in the instrument's memory. The lists record the source slot when
// a row drag starts (or a row is released without a drag) and the target
// slot while the drag moves over them; the drop runs the swap.
//
// A list's index in its control array is the bank of the slots it records;
// a list outside a control array records a negative bank, so its drags never
// lead to a swap.
namespace Bank_Module {

// The recorded slots. A slot counts as recorded when both of its numbers are
// 0 or more; every swap sets all four back to -1.
inline std::int64_t Exch_Bn_A = -1;
inline std::int64_t Exch_Pr_A = 0;
inline std::int64_t Exch_Bn_B = -1;
inline std::int64_t Exch_Pr_B = 0;

// Copies of the two slots taken by the last swap.
inline std::shared_ptr<TZ_program> EXCH_PROG_A;
inline std::shared_ptr<TZ_program> EXCH_PROG_B;

// True once a row drag has started in a program list since the last press in
// one; the lists' release handlers read it.
inline bool dragprg_OBJ = false;

// Writes a program to a memory slot of the instrument, keeping a copy in the
// editor's bank slot and refreshing the lists that show that bank. The
// program sends connect it at start-up.
inline Hook<void(const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh)> writeProgram {
    "Bank_Module::writeProgram", Hooks::mustBeSet
};

// The lists that show a bank redraw (the bank page's list when visible, the
// librarian's when open); the program library connects it at start-up.
inline Hook<void(std::int64_t bank)> updateProgramBanks { "Bank_Module::updateProgramBanks", Hooks::setAtStartUp,
    Hooks::doNothing };

// Record the source and the target slot; neither checks its numbers.
void Exchange_SetSource_A(std::int64_t bank, std::int64_t program);
void Exchange_SetSource_B(std::int64_t bank, std::int64_t program);

// Both slots recorded and not the same slot.
bool is_Exchange_Ready();

// A copy of the program in the recorded source slot, for a list that takes
// an "Obj_Bank" drop as a program (the phantom list); none when no source is
// recorded, the slot is not one of the instrument's or holds no whole
// program.
std::shared_ptr<TZ_program> Exchange_SourceProgram();

// Swaps the two recorded slots: each takes a copy of the other's program in
// the editor's banks, then the former source program is written to the
// target slot of the instrument and the former target program to the source
// slot, and the record is cleared. Does nothing unless the exchange is ready,
// both slots are slots of the instrument (bank 0..9, program 0..98) and both
// hold a whole program. Without a connected program write it raises
// MissingObjectError and changes nothing.
void Exchange_Execute();

} // namespace Bank_Module
