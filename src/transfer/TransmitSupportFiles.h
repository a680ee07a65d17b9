#pragma once

// The transfer banks filled from what the file front end read last.
namespace Transmit_Support {

// Fills new transfer banks from the program messages of the last file split
// (RUD_FileL_Module::SysexCol), as LoadSysexMessages does.
void LoadSysexColection();

} // namespace Transmit_Support
