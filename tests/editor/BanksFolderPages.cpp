/*
 * Registers the banks page as a recording page in the given list of steps.
 */
#include "RegisteredPages.h"

#include "editor/EditXWindow.h"

namespace BanksFolderPages {

void registerPages(std::vector<std::string>& steps)
{
    RegisteredPages::registerRecordingPage(EditXWindow::kBanks, steps);
}

} // namespace BanksFolderPages
