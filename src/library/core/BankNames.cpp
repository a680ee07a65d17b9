/*
 * Builds the bank and slot labels the librarian shows. The short form comes from Get_Bank_Name,
 * and the other forms are built on it or on a split at bank 5 into user and factory banks with a
 * one-based shown number.
 */
#include "library/core/BankNames.h"

#include "model/ProgramPlaceTexts.h"

namespace NewLibrary_Module {

namespace {

constexpr std::int64_t kUserBanks = 5;

// The same rule as the editor's one bank name: below 5 a user bank.
bool isUser(std::int64_t bank)
{
    return bank < kUserBanks;
}

std::string shownNumber(std::int64_t bank)
{
    // User banks count from 1 and factory banks restart at 1. For example, bank 2 shows 3, and
    // bank 7 shows 7 - 4 = 3.
    return std::to_string(isUser(bank) ? bank + 1 : bank - (kUserBanks - 1));
}

} // namespace

std::string Bank_Name_Short(std::int64_t bank)
{
    return Vozavor_DI1_Module::Get_Bank_Name(bank);
}

std::string Bank_Name_Long(std::int64_t bank)
{
    return (isUser(bank) ? "User " : "Factory ") + shownNumber(bank);
}

std::string Bank_Name_Buttons(std::int64_t bank)
{
    return (isUser(bank) ? "USER " : "FACT ") + shownNumber(bank);
}

std::string Bank_Prog_Name_Short(std::int64_t bank, std::int64_t program)
{
    return Bank_Name_Short(bank) + ": " + std::to_string(program + 1);
}

std::string Format_BankProg(std::int64_t bank, std::int64_t program)
{
    return Bank_Name_Short(bank) + " " + std::to_string(program + 1);
}

} // namespace NewLibrary_Module
