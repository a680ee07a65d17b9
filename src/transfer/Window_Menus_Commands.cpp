/*
 * Menu handlers for bank transfers. The transmit commands place a fresh transfer bank and start
 * its write, and the receive command hands its mode to the Receive window's controller.
 */
#include "transfer/Window_Menus_Commands.h"

#include "model/Window_Menus.h"
#include "platform/Prompts.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/core/Transmit_Support.h"

namespace Window_Menus {

void Menu_Transmit_Bank(std::int64_t bank)
{
    const std::string question = "This will replace " + GetBankNameLong(bank) + ": 01 ... 99" + ". Are you sure?";
    // A "No" answer returns before placeNew, so the slot's existing transfer bank is kept.
    if (!prompts().askYesNo(QString::fromStdString(question)))
        return;
    Transmit_Support::placeNew(bank).Write_Bank(bank, false);
}

void Menu_Transmit_All_user()
{
    // Unlike the single-bank command, this one asks nothing and always uses slot 0.
    Transmit_Support::placeNew(0).Write_Banks_USER(false);
}

void Menu_Receive(std::int64_t mode)
{
    M_REC().controller().ShowMe(mode);
}

} // namespace Window_Menus
