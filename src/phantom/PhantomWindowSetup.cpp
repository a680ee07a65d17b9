#include "phantom/PhantomWindowSetup.h"

#include "phantom/PhanSnd.h"
#include "shell/MenuHandlers.h"
#include "shell/ModPop.h"

namespace PhantomWindowSetup {

void connect()
{
    ModPop::windowOpeners.add(ModPop::kPhantomBanksWindow, &PhanSndWindow::showPhantomBanks);
    // The item answers handled after opening the window.
    MenuHandlers::registered().add(u"FilePhantomBanks", [](std::int64_t) {
        ModPop::AccessPRO(ModPop::kPhantomBanksWindow, 0, 0);
        return true;
    });
}

} // namespace PhantomWindowSetup
