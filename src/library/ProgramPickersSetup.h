#pragma once

// Connects the program pickers at start-up: the quick program tiles of the
// global settings page, the "Select Program" window as the source selectors'
// picker, and the window's quick-slot target.
namespace ProgramPickersSetup {

void connect();

} // namespace ProgramPickersSetup
