#include "sysex/OsUpdaterCallPoint.h"

namespace RUD_FileL_Module {

void OSUPDATER()
{
    if (osUpdaterShow)
        osUpdaterShow();
}

} // namespace RUD_FileL_Module
