#include "shell/ModPop.h"

namespace ModPop {

void EditorsListMenu(const std::string& name)
{
    if (!mainWindowCommands.run(name))
        namedCommandActions.run(name);
}

void AccessPRO(std::int64_t code, std::int64_t /*first*/, std::int64_t /*second*/)
{
    // The librarian, snapshots and phantom banks windows come from their
    // own folders.
    if (!mainWindowCodes.run(code))
        windowOpeners.run(code);
}

} // namespace ModPop
