#pragma once

#include "model/InstrumentNumbers.h"

#include <cstdint>
#include <string>

// Short texts naming a program's place in the instrument's memory: banks 0..4
// are the user banks U-1..U-5, banks 5..9 the factory banks F-1..F-5, and
// programs are counted from 1 with two digits. Bank 10, the scratch bank of
// generated programs, reads as a sixth factory bank.
namespace Vozavor_DI1_Module {

inline constexpr std::int64_t kUserBankCount = InstrumentNumbers::kUserBankCount;
inline constexpr std::int64_t kBankCount = InstrumentNumbers::kBankCount;

// "U-1" .. "U-5", "F-1" .. "F-5".
std::string Get_Bank_Name(std::int64_t bank);

// The same with a blank after the dash: "U- 1", "F- 5".
std::string Get_Bank_Name_sp(std::int64_t bank);

// The bank name, " P " and the program number from 1 in at least two digits:
// bank 0, program 0 reads "U-1 P 01". A bank and program of -1 (the place of
// a program that is only being dragged) read "U-0 P 00".
std::string FormatPrg(std::int64_t bank, std::int64_t program);

// "USER 1" .. "USER 5" for banks 0..4, "FACTORY 1" .. "FACTORY 5" for banks
// 5..9, the empty text for any other bank.
std::string FormatBank(std::int64_t bank);

} // namespace Vozavor_DI1_Module
