#pragma once

#include <cstdint>
#include <string>

namespace Window_Menus {

// "U-1" .. "U-5" for banks 0..4, "F-1" .. "F-5" for banks 5..9.
std::string GetBankName(std::int64_t bank);

// "User Bank 1" .. "User Bank 5", "Factory Bank 1" .. "Factory Bank 5".
std::string GetBankNameLong(std::int64_t bank);

// The slot label of the transfer windows: the bank's short name, ": " and
// the program number from 1 in two digits, such as "U-1: 01".
std::string GetBankProgram(std::int64_t bank, std::int64_t program);

} // namespace Window_Menus
