#pragma once

// Connects the global settings to the rest of the editor: the definitions at
// their place in the start-up, the received global dump and global NRPNs,
// the global value texts of the value pop-ups, the MIDI Setup window's
// "Global Settings" button, and page 6 of the main window with its request
// on showing and its notice on leaving. Start-up calls it once, before the
// parameter definitions are built; calling it again changes nothing.
namespace GlobalsSetup {

void connect();

// Page 6's steps: the one that runs once the page came to the front asks
// the instrument for its global settings; the one that runs once it left
// shows the notice.
void showGlobal();
void hideGlobal();

} // namespace GlobalsSetup
