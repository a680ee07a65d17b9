#include "sysex/InstrumentLinkSetup.h"

#include "midi/MidiSends.h"
#include "model/InstrumentLink.h"
#include "sysex/ModuleNew.h"
#include "sysex/ZZZZZ.h"

namespace InstrumentLinkSetup {

void connect()
{
    InstrumentLink::sendNrpn = &MIDI_Module::Send_NRPN;
    InstrumentLink::sendEditProgram = &ZZZZZ::Send_Edit_Program;
    InstrumentLink::formatProgramWrite = &ZZZZZ::Format_TZ_program;
    InstrumentLink::sendParamChange = &ModuleNew::SendParamChange;
}

} // namespace InstrumentLinkSetup
