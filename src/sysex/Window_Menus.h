#pragma once

#include <cstdint>
#include <string>

namespace Window_Menus {

// The slot label of the transfer windows: the bank's short name, ": " and
// the program number from 1 in two digits, such as "U-1: 01".
std::string GetBankProgram(std::int64_t bank, std::int64_t program);

} // namespace Window_Menus
