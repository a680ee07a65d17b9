#pragma once

#include <cstdint>
#include <string>

// The names the librarian gives banks and slots. A bank is shown by its
// number n: bank + 1 for the user banks 0..4, bank - 4 for any other bank;
// programs from 1. Numbers have no leading zeros.
namespace NewLibrary_Module {

// "U-1" .. "U-5", "F-1" .. "F-5" (bank 10 reads "F-6").
std::string Bank_Name_Short(std::int64_t bank);
// "User 1", "Factory 5".
std::string Bank_Name_Long(std::int64_t bank);
// "USER 1", "FACT 5".
std::string Bank_Name_Buttons(std::int64_t bank);
// "U-2: 10".
std::string Bank_Prog_Name_Short(std::int64_t bank, std::int64_t program);
// "U-5 1".
std::string Format_BankProg(std::int64_t bank, std::int64_t program);

} // namespace NewLibrary_Module
