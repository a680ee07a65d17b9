#pragma once

// Flags of the developer windows, for the whole run; never saved.
namespace Deb_Module {

// True while the debug log window is open.
inline bool DebugWin_ON = false;
// False while the program byte list asks for the edit buffer every second.
inline bool ParSensing = true;

} // namespace Deb_Module
