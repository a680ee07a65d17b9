#pragma once

#include <string_view>

// The handlers of received program dumps. Each takes a dump without its
// first six bytes, as the receive router hands it on.
namespace Program_Module {

// A program dump (1178 bytes): outside a bank receive the program becomes the
// edit buffer and the current slot and is kept in the bank store; during a
// bank receive it fills its slot of the bank store and asks for the next.
void Sound_Dump(std::string_view dump);

// An edit-buffer dump (1176 bytes): becomes the edit buffer, is shown, and
// the actions waiting for it run.
void Panel_Dump(std::string_view dump);

} // namespace Program_Module
