#include "sysex/BankLoaderLink.h"

#include "platform/core/ErrorReport.h"

#include <string>

namespace {

constexpr const char* kNoBankLoader = "the Bank Loader is not available";

// Without the window nothing can show the banks, so nothing is loaded: the
// editor's banks are never the place a bank-level file goes.
class NoBankLoader : public BankLoaderLink {
public:
    void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t) override
    {
        ErrorReport::failed(
            std::to_string(data.size()) + " bytes of banks from \"" + title + "\" were not loaded", kNoBankLoader);
    }

    void Load_SysexToBanks(const std::string& title, std::int64_t) override
    {
        ErrorReport::failed("the programs of \"" + title + "\" were not loaded", kNoBankLoader);
    }
};

} // namespace

Slot<BankLoaderLink> BankLoaderLink::slot { "BankLoaderLink::slot", Hooks::setAtStartUp,
    Slots::nullObject<NoBankLoader> };
