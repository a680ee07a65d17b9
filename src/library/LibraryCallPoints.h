#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the librarian's bank commands and queued slot writes hand on to the
// transfer windows, which link the library and so install these at
// start-up. Until one is installed the command writes a line to standard
// error and does nothing.
namespace LibraryCallPoints {

// The Send window's write commands: each fills the one queue for slots of
// the bank named, shows the window modally with the two lines, and returns
// once it has closed.
inline std::function<void(
    std::int64_t bank, const std::string& line1, const std::string& line2, const std::vector<std::int64_t>& slotList)>
    initializeProgramsInBank;
inline std::function<void(
    std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2, std::int64_t bank)>
    pasteToProgramBank;
inline std::function<void(std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
    const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank)>
    writeProgramsFromLib;

// A new transfer bank of the editor's bank, and the Transmit window for it,
// waiting for the user to start.
inline std::function<void(std::int64_t bank)> transmitBank;
// The receive window for bank number 1..10 (U-1..U-5, F-1..F-5).
inline std::function<void(std::int64_t number)> showReceiveWindow;

// The action menu of one bank program at the mouse (copy, paste, rename,
// save, load, initialise), for a context click on a program row: the slot's
// name as stored, its bank and its program number.
inline std::function<void(const std::string& name, std::int64_t bank, std::int64_t program)> programContextMenu;

// Program `slot` of bank `bank` as the Bank Loader lists it, for copies to
// the library clipboard; none without the window or for a slot without a
// valid program.
inline std::function<std::optional<TZ_program>(std::int64_t bank, std::int64_t slot)> loaderProgram;

} // namespace LibraryCallPoints
