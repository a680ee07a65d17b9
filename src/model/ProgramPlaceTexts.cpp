#include "model/ProgramPlaceTexts.h"

namespace Vozavor_DI1_Module {

namespace {

std::string bankName(std::int64_t bank, const char* separator)
{
    if (bank < kUserBankCount) {
        return std::string("U-") + separator + std::to_string(bank + 1);
    }
    return std::string("F-") + separator + std::to_string(bank - kUserBankCount + 1);
}

// program + 1 in at least two digits, zero-padded after any minus sign.
std::string programNumber(std::int64_t program)
{
    const bool negative = program < -1;
    // Counted in unsigned so that even the largest number has a successor;
    // -1 + 1 wraps to 0 as it should.
    std::string digits
        = negative ? std::to_string(-(program + 1)) : std::to_string(static_cast<std::uint64_t>(program) + 1);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

} // namespace

std::string Get_Bank_Name(std::int64_t bank)
{
    return bankName(bank, "");
}

std::string Get_Bank_Name_sp(std::int64_t bank)
{
    return bankName(bank, " ");
}

std::string FormatPrg(std::int64_t bank, std::int64_t program)
{
    return Get_Bank_Name(bank) + " P " + programNumber(program);
}

std::string FormatBank(std::int64_t bank)
{
    if (bank >= 0 && bank < kUserBankCount) {
        return "USER " + std::to_string(bank + 1);
    }
    if (bank >= kUserBankCount && bank < kBankCount) {
        return "FACTORY " + std::to_string(bank - kUserBankCount + 1);
    }
    return {};
}

} // namespace Vozavor_DI1_Module
