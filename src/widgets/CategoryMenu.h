#pragma once

#include <cstdint>
#include <string>

namespace Declaration_Module {

// Lets the user pick one of the 26 program categories, under their current
// names, from a pop-up at the mouse, and applies the choice by mode:
// - "RN", "WR": the rename or the write dialog takes the category and shows
//   its name; nothing is stored in a program and nothing is sent;
// - "ED": the edit buffer takes the category, is shown and is sent to the
//   instrument's edit buffer;
// - "BN": the bank-store program at (bank, program) takes the category, its
//   bank's lists redraw and it is written to that slot of the instrument.
// bank and program count only for "BN", which needs a slot of the
// instrument (bank 0..9, program 0..98) holding a whole program. A dismissed
// menu, any other mode (modes are upper case) or a slot without a program
// changes nothing.
void PopCatMenu(const std::string& mode, std::int64_t bank, std::int64_t program);

} // namespace Declaration_Module
