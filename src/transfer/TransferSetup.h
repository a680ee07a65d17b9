#pragma once

// Connects the transfer windows to the rest of the editor at start-up: the
// transfer banks open the Transmit window through their link, and the MIDI
// menu's bank receive and transmit commands are registered.
namespace TransferSetup {

void connect();

} // namespace TransferSetup
