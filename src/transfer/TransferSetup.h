#pragma once

// Connects the transfer windows to the rest of the editor at start-up: the
// transfer banks open the Transmit window through their link, the MIDI
// menu's bank receive and transmit commands are registered, and the
// librarian's bank commands and queued writes reach the windows, and the
// Bank Loader takes every bank-level load.
namespace TransferSetup {

void connect();

} // namespace TransferSetup
