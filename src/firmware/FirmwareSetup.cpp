#include "firmware/FirmwareSetup.h"

#include "firmware/OsUpdateChooser.h"
#include "shell/MenuHandlers.h"
#include "sysex/OsUpdaterHooks.h"

namespace FirmwareSetup {

void connect()
{
    RUD_FileL_Module::OSUPDATER = &OsUpdateChooser::showModal;
    // The librarian's item reports the command not handled once the chooser
    // has closed.
    MenuHandlers::registered().add(u"Help_OSUpdate", [](std::int64_t) {
        RUD_FileL_Module::OSUPDATER();
        return false;
    });
}

} // namespace FirmwareSetup
