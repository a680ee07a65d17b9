#pragma once

// Connects the librarian window to the rest of the editor at start-up: the
// window code that opens it, the refreshes other windows ask of its
// lists, and the library import of SysEx files loaded elsewhere.
namespace LibrarianSetup {

void connect();

} // namespace LibrarianSetup
