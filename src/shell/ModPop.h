#pragma once

#include "shell/CommandRegistries.h"

#include <cstdint>
#include <string>

namespace ModPop {

// Named commands of the menus. Names match whole texts only, letter case
// included; a name that is neither one of the main window's own
// (mainWindowCommands) nor registered in namedCommandActions does nothing.
// "Send" and "Receive" with no MIDI output open only say "Check
// connection.".
void EditorsListMenu(const std::string& name);

// Window codes: the code picks the window or page; the two further values
// (always 0) are not used. A code that is neither one of the main window's
// own (mainWindowCodes) nor registered in windowOpeners does nothing.
void AccessPRO(std::int64_t code, std::int64_t first, std::int64_t second);

} // namespace ModPop
