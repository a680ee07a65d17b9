#pragma once

#include <cstdint>

// The MIDI menu's bank receive and transmit commands.
namespace Window_Menus {

// Asks before replacing instrument bank b (0..9) with the editor's bank b;
// after "Yes" the Transmit window opens on it and waits for "Start".
void Menu_Transmit_Bank(std::int64_t bank);
// The editor's five user banks into the instrument's, without asking.
void Menu_Transmit_All_user();
// The Receive window for a mode: 1..10 one bank (mode - 1), 11 the user
// banks.
void Menu_Receive(std::int64_t mode);

} // namespace Window_Menus
