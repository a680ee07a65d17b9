/*
 * Connects every bank-level load to the Bank Loader window. A single static forwarder is installed
 * in BankLoaderLink, and it asks PstLoader() for the window on each call. The main window's load
 * commands are registered under their command names, and "Load All" under the named command. The
 * library hook reads a program from the loader's list only while that window exists.
 */
#include "transfer/BankLoaderSetup.h"

#include "library/LibraryHooks.h"
#include "model/InstrumentNumbers.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"
#include "sysex/BankLoaderLink.h"
#include "sysex/File_Manager.h"
#include "sysex/Files_Module.h"
#include "transfer/PstLoader.h"
#include "widgets/MenuTable.h"

namespace BankLoaderSetup {

namespace {

// The window is discarded when it closes, so it cannot stand in the link
// itself: each load asks the accessor, which makes a new one when needed.
class WindowBankLoader : public BankLoaderLink {
public:
    void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank) override
    {
        PstLoader().Load_BanksToBanks(data, title, bank);
    }

    void Load_SysexToBanks(const std::string& title, std::int64_t bank) override
    {
        PstLoader().Load_SysexToBanks(title, bank);
    }
};

void loadAllData()
{
    Files_Module::F_LOAD(FileTypeCode::kAllData);
}

} // namespace

void connect()
{
    // The static lives for the whole run, so the pointer installed in the link never dangles.
    static WindowBankLoader loader;
    BankLoaderLink::slot.install(&loader);

    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"FileLoadAllvov2Data", [](std::int64_t) {
        loadAllData();
        return true;
    });
    commands.add(u"FileLoadSysexFile", [](std::int64_t) {
        Files_Module::F_LOAD(FileTypeCode::kRawSysex, {}, Files_Module::kToBanks);
        return true;
    });
    // The menu's int64 argument is passed straight through as the bank to load.
    commands.add(QString::fromLatin1(MenuTable::kLoadBankFamily), [](std::int64_t bank) {
        File_Manager::Load_Single_Bank_As(bank);
        return true;
    });
    ModPop::namedCommandActions.add(ModPop::kLoadAllCommand, loadAllData);

    // Without a loader window the hook gives no program rather than creating one.
    LibraryHooks::loaderProgram = [](std::int64_t bank, std::int64_t slot) -> std::optional<TZ_program> {
        if (!pstLoaderExists())
            return std::nullopt;
        return PstLoader().listedProgram(bank, slot);
    };
}

} // namespace BankLoaderSetup
