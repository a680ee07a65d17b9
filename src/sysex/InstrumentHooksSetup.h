#pragma once

// Connects the program model's instrument link to the MIDI transport and to
// the SysEx services, so that the program object's own sends reach the
// instrument. Start-up calls it once; calling it again changes nothing.
namespace InstrumentHooksSetup {

void connect();

} // namespace InstrumentHooksSetup
