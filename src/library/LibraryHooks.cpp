/*
 * Default targets for the library's hooks: each reports through ErrorReport::failed what was not
 * done and why, and does nothing else. Only the loader default reads its arguments. Until the
 * transfer windows connect their own handlers, a command stops at these reports.
 */
#include "library/LibraryHooks.h"

#include "platform/core/ErrorReport.h"

namespace LibraryHooks {

namespace {

// The shared reason given by the five transfer-window defaults; the program-menu and loader
// defaults each give their own.
constexpr const char* kNoTransferWindows = "the transfer windows are not there";

} // namespace

void noSlotsInitialised(std::int64_t, const std::string&, const std::string&, const std::vector<std::int64_t>&)
{
    ErrorReport::failed("no slot was initialised", kNoTransferWindows);
}

void noPaste(std::int64_t, std::int64_t, const std::string&, const std::string&, std::int64_t)
{
    ErrorReport::failed("nothing was pasted", kNoTransferWindows);
}

void noLibraryWrite(std::int64_t, std::int64_t, std::int64_t, const std::string&, const std::string&,
    const std::vector<std::int64_t>&, std::int64_t)
{
    ErrorReport::failed("no library program was written", kNoTransferWindows);
}

void noTransmit(std::int64_t)
{
    ErrorReport::failed("no bank was transmitted", kNoTransferWindows);
}

void noReceive(std::int64_t)
{
    ErrorReport::failed("no bank was received", kNoTransferWindows);
}

void noProgramMenu(const std::string&, std::int64_t, std::int64_t)
{
    ErrorReport::failed("no program menu was shown", "no program menu is installed");
}

// The bank and slot go into the message, so bank 2, slot 7 reports "bank 2, row 7 was not copied".
// The empty result gives a clipboard copy no program to take.
std::optional<TZ_program> noLoaderProgram(std::int64_t bank, std::int64_t slot)
{
    ErrorReport::failed("bank " + std::to_string(bank) + ", row " + std::to_string(slot) + " was not copied",
        "the Bank Loader is not available");
    return std::nullopt;
}

} // namespace LibraryHooks
