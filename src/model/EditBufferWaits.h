#pragma once

#include "model/Hook.h"

// The actions that wait for the next edit-buffer dump from the instrument.
// A command that needs the instrument's current program raises its flag and
// requests the edit buffer; the dump's arrival carries the action out and
// lowers the flag, and the main window's watchdog lowers every flag still
// raised when no dump came in time.
namespace RUD_MIDI_Module {

// Add the dump to the library. Nothing raises it; the watchdog still clears
// it with the others.
inline bool WRITE_ADD_toLIB = false;
// Add the dump to the phantom banks.
inline bool WRITE_ADD_toPHAN = false;
// Make the dump the library clipboard's content.
inline bool WRITE_ADD_toCOPY = false;
// Save the dump as a single-program file.
inline bool WRITE_ADD_toSAVE = false;
// Open the write dialog on the dump.
inline bool WRITE_ADD_toWRITE = false;

} // namespace RUD_MIDI_Module

namespace EditBufferWatchdog {

// (Re)starts the watchdog's period: every request that waits for an action
// calls it, so the time-out counts from the latest request. The main window
// connects it while it exists; until then no watchdog runs.
inline Hook<void()> start { "EditBufferWatchdog::start", Hooks::setByMainWindow, Hooks::doNothing };

} // namespace EditBufferWatchdog

namespace EditBufferRequestTimer {

// (Re)starts the main window's 100 ms edit-buffer request, which asks for
// the instrument's edit buffer when it ends; every start counts anew, so a
// burst of sequence-length changes asks once. The main window connects it
// while it exists; until then nothing is requested.
inline Hook<void()> start { "EditBufferRequestTimer::start", Hooks::setByMainWindow, Hooks::doNothing };

} // namespace EditBufferRequestTimer
