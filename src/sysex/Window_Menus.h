#pragma once

#include <cstdint>
#include <string>

namespace Window_Menus {

// The slot label of the transfer windows: the bank's short name, ": " and
// the program number from 1 in two digits, such as "U-1: 01".
std::string GetBankProgram(std::int64_t bank, std::int64_t program);

// The bank's name in words: "User Bank 1" .. "User Bank 5", "Factory Bank 1"
// .. "Factory Bank 5", numbered as the short names are.
std::string GetBankNameLong(std::int64_t bank);

} // namespace Window_Menus
