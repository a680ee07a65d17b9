/*
 * Builds the bank and slot labels of the menus and transfer windows; the short bank names come
 * from Get_Bank_Name.
 */
#include "model/Window_Menus.h"

#include "model/ProgramPlaceTexts.h"

#include <cstdio>

namespace Window_Menus {

std::string GetBankName(std::int64_t bank)
{
    return Vozavor_DI1_Module::Get_Bank_Name(bank);
}

std::string GetBankNameLong(std::int64_t bank)
{
    // The user count is the split: that bank index reads "Factory Bank 1".
    if (bank < Vozavor_DI1_Module::kUserBankCount)
        return "User Bank " + std::to_string(bank + 1);
    return "Factory Bank " + std::to_string(bank - Vozavor_DI1_Module::kUserBankCount + 1);
}

std::string GetBankProgram(std::int64_t bank, std::int64_t program)
{
    char number[24];
    // At least two digits, never truncated: program 0 reads "01", and 99 reads "100".
    std::snprintf(number, sizeof number, "%02lld", static_cast<long long>(program + 1));
    return GetBankName(bank) + ": " + number;
}

} // namespace Window_Menus
