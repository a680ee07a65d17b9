#pragma once

// Connects the transfer windows to the rest of the editor at start-up: the
// transfer banks open the Transmit window through their link, and the
// librarian's bank commands and queued writes reach both windows.
namespace TransferSetup {

void connect();

} // namespace TransferSetup
