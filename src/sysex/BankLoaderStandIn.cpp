/*
 * Records each load it is given, with a copy of its data, for inspection through calls(), and
 * reports each load as not loaded through the error report.
 */
#include "sysex/BankLoaderStandIn.h"

#include "sysex/RUD_FileL_Module.h"

#include "platform/core/ErrorReport.h"

#include <string>

namespace {
constexpr const char* kNoBankLoader = "the Bank Loader is not available";
} // namespace

void BankLoaderStandIn::Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank)
{
    calls_.push_back({ Call::Kind::BanksToBanks, std::string(data), {}, title, bank });
    ErrorReport::failed(
        std::to_string(data.size()) + " bytes of banks from \"" + title + "\" were not loaded", kNoBankLoader);
}

void BankLoaderStandIn::Load_SysexToBanks(const std::string& title, std::int64_t bank)
{
    // Copies the messages of the last split, or none while SysexCol holds nothing, so the record
    // keeps them even if SysexCol later changes.
    std::vector<std::string> messages;
    if (RUD_FileL_Module::SysexCol) {
        messages = *RUD_FileL_Module::SysexCol;
    }
    ErrorReport::failed(
        std::to_string(messages.size()) + " messages from \"" + title + "\" were not loaded", kNoBankLoader);
    calls_.push_back({ Call::Kind::SysexToBanks, {}, std::move(messages), title, bank });
}

BankLoaderStandIn& BankLoaderStandIn::instance()
{
    static BankLoaderStandIn standIn;
    return standIn;
}
