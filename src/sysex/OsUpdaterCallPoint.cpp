/*
 * Forwards the librarian's updater command to the hook that start-up sets.
 */
#include "sysex/OsUpdaterCallPoint.h"

namespace RUD_FileL_Module {

void OSUPDATER()
{
    osUpdaterShow();
}

} // namespace RUD_FileL_Module
