#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <string>

// The program sends: a program into one of the instrument's memory slots (and
// the editor's copy of that slot), or into the instrument's edit buffer.
//
// A program whose image is not 1024 bytes, or a slot outside banks 0..9 and
// programs 0..98, is refused: nothing is built, stored or sent, and one line
// goes to standard error.
namespace ZZZZZ {

// The 1184-byte program-write message for a slot; empty when refused.
std::string Format_TZ_program(const TZ_program& program, std::int64_t bank, std::int64_t number);
// The 1182-byte edit-buffer message; empty when refused.
std::string Format_TRZ_program_Edit(const TZ_program& program);

// Writes the program into slot (bank, number) of the instrument, then, once
// the message went to an open output, into the bank store; with refresh the
// lists that show the bank redraw after that. False when nothing was sent:
// a refused program or slot, or no MIDI output open; the bank store and the
// lists are then untouched. A failed send is thrown to the caller as
// MidiError, likewise with nothing stored.
bool Send_Write_Program(const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh);

// Puts a new program holding a copy of the image into slot (bank, number) of
// the bank store (banks 0..10, programs 0..100); the caller's program is
// never shared with the store. A slot outside the store is refused.
void PUSHpr(const TZ_program& program, std::int64_t bank, std::int64_t number);

// Sends the program to the instrument's edit buffer. With copy the editor's
// edit buffer takes a copy and is shown first (the program may be the edit
// buffer itself).
void Send_Edit_Program(const TZ_program& program, bool copy);

} // namespace ZZZZZ
