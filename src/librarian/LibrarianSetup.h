#pragma once

// Connects the librarian window to the rest of the editor at start-up: the
// window code that opens it and the refreshes other windows ask of its
// lists.
namespace LibrarianSetup {

void connect();

} // namespace LibrarianSetup
