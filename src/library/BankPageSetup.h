#pragma once

// The main window's banks page (page 1): registered at start-up, hosted
// when the window is made, and made the bank lists that the program
// selection marks and the bank refresh repaints.
namespace BankPageSetup {

void registerPage();

} // namespace BankPageSetup
