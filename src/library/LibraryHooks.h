#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the librarian's bank commands and queued slot writes hand on to the
// transfer windows, which link the library and so connect these at
// start-up. Until then a command writes a line to standard error saying what
// it did not do, and does nothing.
namespace LibraryHooks {

// The defaults: each says what was not done.
void noSlotsInitialised(
    std::int64_t bank, const std::string& line1, const std::string& line2, const std::vector<std::int64_t>& slotList);
void noPaste(
    std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2, std::int64_t bank);
void noLibraryWrite(std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
    const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank);
void noTransmit(std::int64_t bank);
void noReceive(std::int64_t number);
void noProgramMenu(const std::string& name, std::int64_t bank, std::int64_t program);
std::optional<TZ_program> noLoaderProgram(std::int64_t bank, std::int64_t slot);

// The Send window's write commands: each fills the one queue for slots of
// the bank named, shows the window modally with the two lines, and returns
// once it has closed.
inline Hook<void(
    std::int64_t bank, const std::string& line1, const std::string& line2, const std::vector<std::int64_t>& slotList)>
    initializeProgramsInBank { "LibraryHooks::initializeProgramsInBank", Hooks::setAtStartUp, &noSlotsInitialised };
inline Hook<void(
    std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2, std::int64_t bank)>
    pasteToProgramBank { "LibraryHooks::pasteToProgramBank", Hooks::setAtStartUp, &noPaste };
inline Hook<void(std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
    const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank)>
    writeProgramsFromLib { "LibraryHooks::writeProgramsFromLib", Hooks::setAtStartUp, &noLibraryWrite };

// A new transfer bank of the editor's bank, and the Transmit window for it,
// waiting for the user to start.
inline Hook<void(std::int64_t bank)> transmitBank { "LibraryHooks::transmitBank", Hooks::setAtStartUp, &noTransmit };
// The receive window for bank number 1..10 (U-1..U-5, F-1..F-5).
inline Hook<void(std::int64_t number)> showReceiveWindow { "LibraryHooks::showReceiveWindow", Hooks::setAtStartUp,
    &noReceive };

// The action menu of one bank program at the mouse (copy, paste, rename,
// save, load, initialise), for a context click on a program row: the slot's
// name as stored, its bank and its program number.
inline Hook<void(const std::string& name, std::int64_t bank, std::int64_t program)> programContextMenu {
    "LibraryHooks::programContextMenu", Hooks::setAtStartUp, &noProgramMenu
};

// Program `slot` of bank `bank` as the Bank Loader lists it, for copies to
// the library clipboard; none without the window or for a slot without a
// valid program.
inline Hook<std::optional<TZ_program>(std::int64_t bank, std::int64_t slot)> loaderProgram {
    "LibraryHooks::loaderProgram", Hooks::setAtStartUp, &noLoaderProgram
};

} // namespace LibraryHooks
