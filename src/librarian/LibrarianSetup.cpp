#include "librarian/LibrarianSetup.h"

#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/LibrarianListsLink.h"
#include "shell/ModPop.h"
#include "sysex/FileHooks.h"

namespace LibrarianSetup {

namespace {

// The refreshes reach the window only while it exists; they never create it.
class WindowLists : public LibrarianListsLink {
public:
    void refreshBankList() override
    {
        if (P_BANKExists())
            P_BANK().PrgGrid()->RefreshMe();
    }
    void setDefaultRowHeights(std::int64_t height) override
    {
        if (!P_BANKExists())
            return;
        P_BANK().PrgGrid()->setDefaultRowHeight(static_cast<int>(height));
        P_BANK().LibGrid()->setDefaultRowHeight(static_cast<int>(height));
    }
    void displayCats() override
    {
        if (P_BANKExists())
            P_BANK().DISPLAY_CATS();
    }
};

} // namespace

void connect()
{
    static WindowLists lists;
    LibrarianListsLink::slot.install(&lists);
    ModPop::windowOpeners.add(ModPop::kLibrarianWindow, [] { P_BANK().ShowMe(); });
    // SysEx files loaded into the library from the main window take the
    // librarian's import, with or without the librarian open.
    FileHooks::importSysexToLibrary = [](std::string_view content) { ListBox_ProgLib_Class::Import_Data(content); };
}

} // namespace LibrarianSetup
