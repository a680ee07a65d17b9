#pragma once

// Connects the developer windows to their entry points: the main window's
// commands "Debug_Seq_Data" (the program byte list) and "Debug_Window" (the
// debug log), which no menu item carries, and command code 5030 (the
// sequencer note list), which no button sends. Start-up calls it once.
namespace DiagnosticsSetup {

void connect();

} // namespace DiagnosticsSetup
