#include "transfer/TransferSetup.h"

#include "editor/MenuHandlers.h"
#include "library/LibraryCallPoints.h"
#include "transfer/TransmitWindow.h"
#include "transfer/TransmitWindowLink.h"
#include "transfer/Transmit_Support.h"
#include "transfer/WinPrgSend.h"
#include "transfer/Window_Menus_Commands.h"

namespace TransferSetup {

namespace {

constexpr std::int64_t kAllUserBanksMode = 11;

void registerMenuCommands()
{
    MenuHandlers& commands = MenuHandlers::registered();
    commands.add(u"Receive_ProgramBank", [](std::int64_t index) {
        Window_Menus::Menu_Receive(index + 1);
        return true;
    });
    commands.add(u"ReceiveBankAllBanks", [](std::int64_t) {
        Window_Menus::Menu_Receive(kAllUserBanksMode);
        return false;
    });
    commands.add(u"Transmit_ProgramBank", [](std::int64_t index) {
        Window_Menus::Menu_Transmit_Bank(index);
        return true;
    });
    commands.add(u"TransmitBankAllBanks", [](std::int64_t) {
        Window_Menus::Menu_Transmit_All_user();
        return true;
    });
}

// The librarian's bank commands and queued writes reach the Send, Transmit
// and Receive windows here.
void connectLibrary()
{
    LibraryCallPoints::initializeProgramsInBank = &WinPrgSend::EXE_Initialize_Programs_In_Bank;
    LibraryCallPoints::pasteToProgramBank
        = [](std::int64_t first, std::int64_t last, const std::string& line1, const std::string& line2,
              std::int64_t bank) { WinPrgSend::EXE_PasteToProgramBank(first, last, line1, line2, bank); };
    LibraryCallPoints::writeProgramsFromLib
        = [](std::int64_t first, std::int64_t last, std::int64_t category, const std::string& line1,
              const std::string& line2, const std::vector<std::int64_t>& rows, std::int64_t bank) {
              WinPrgSend::EXE_WriteProgramsFromLib(first, last, category, line1, line2, rows, bank);
          };
    LibraryCallPoints::transmitBank
        = [](std::int64_t bank) { Transmit_Support::placeNew(bank).Write_Bank(bank, false); };
    LibraryCallPoints::showReceiveWindow = &Window_Menus::Menu_Receive;
}

} // namespace

void connect()
{
    TransmitWindowLink::showAndSend = M_TRN::ShowAndSend;
    registerMenuCommands();
    connectLibrary();
}

} // namespace TransferSetup
