#include "transfer/TransferSetup.h"

#include "editor/MenuHandlers.h"
#include "transfer/TransmitWindow.h"
#include "transfer/TransmitWindowLink.h"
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

} // namespace

void connect()
{
    TransmitWindowLink::showAndSend = M_TRN::ShowAndSend;
    registerMenuCommands();
}

} // namespace TransferSetup
