/*
 * Refills the transfer banks from the last file split's program messages, passing an empty
 * collection when none exists so that LoadSysexMessages runs either way.
 */
#include "transfer/TransmitSupportFiles.h"

#include "sysex/RUD_FileL_Module.h"
#include "transfer/core/Transmit_Support.h"

namespace Transmit_Support {

void LoadSysexColection()
{
    if (RUD_FileL_Module::SysexCol)
        LoadSysexMessages(*RUD_FileL_Module::SysexCol);
    else
        LoadSysexMessages({});
}

} // namespace Transmit_Support
