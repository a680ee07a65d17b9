/*
 * Fills ModuleNew's value pop-up hook with a lambda that passes code and maximum to
 * Vozavor_DI1_Module::Menu_Parameter.
 */
#include "widgets/ValueMenusSetup.h"

#include "sysex/ModuleNew.h"
#include "widgets/ValueMenus.h"

namespace ValueMenusSetup {

void connect()
{
    ModuleNew::valuePopUp = [](std::int64_t code, std::int64_t maximum) {
        return Vozavor_DI1_Module::Menu_Parameter(code, 0, 0, maximum);
    };
}

} // namespace ValueMenusSetup
