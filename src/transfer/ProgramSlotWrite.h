#pragma once

#include <cstdint>

class TZ_program;

// One program written into one memory slot at once, for the single-program
// commands (the write dialog, a slot rename, a slot initialisation). Nothing
// is half-applied: the caller changes its own state only after a true answer.
namespace ProgramSlotWrite {

// Whether (bank, program) names a slot of the instrument: banks 0..9,
// programs 0..98.
bool isSlot(std::int64_t bank, std::int64_t program);

// The program in slot (bank, program) of the editor's bank store; nullptr
// outside the instrument's slots or when the slot holds no whole program.
TZ_program* slotProgram(std::int64_t bank, std::int64_t program);

// Writes the program into the slot of the instrument and of the editor's
// bank store, the bank's lists redrawn. With no MIDI output open, or a send
// that fails, "Check connection." is shown once and nothing is stored; a
// slot outside the instrument is refused. True once the write went out.
// With `previous`, that program is recorded on the program-write undo stack
// for the slot once the write went out.
bool writeOrSay(
    const TZ_program& program, std::int64_t bank, std::int64_t number, const TZ_program* previous = nullptr);

} // namespace ProgramSlotWrite
