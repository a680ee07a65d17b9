#pragma once

// Connects the performance surfaces to the rest of the editor at start-up:
// the computer-keyboard note player behind the windows' key handlers, its
// status strip, the on-screen keyboard's drawing of received and typed
// notes, and the commands that open the Virtual Piano and X-Y Pad windows.
namespace PerformanceSetup {

void connect();

} // namespace PerformanceSetup
