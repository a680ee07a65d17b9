#include "sysex/InstrumentLinkSetup.h"

#include "midi/MidiInputCallPoints.h"
#include "midi/MidiSends.h"
#include "model/Bank_Module.h"
#include "model/InstrumentLink.h"
#include "sysex/ModuleNew.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/SysexLayout.h"

namespace InstrumentLinkSetup {

void connect()
{
    InstrumentLink::sendNrpn = &MIDI_Module::Send_NRPN;
    InstrumentLink::sendEditProgram = &ZZZZZ::Send_Edit_Program;
    InstrumentLink::formatProgramWrite = &ZZZZZ::Format_TZ_program;
    InstrumentLink::sendParamChange = &ModuleNew::SendParamChange;
    Bank_Module::writeProgram = &ZZZZZ::Send_Write_Program;

    // What the MIDI input hands upwards: whole SysEx messages to the router,
    // and the edit-buffer request that follows a recording.
    MidiInputCallPoints::routeSysex
        = [](const std::vector<std::uint8_t>& message) { RUD_MIDI_Module::MIDIExclRec(message); };
    MidiInputCallPoints::requestEditBuffer
        = [] { RUD_MIDI_Module::Dump_Request(SysexLayout::kEditBufferRequestCommand, 0, 0); };
}

} // namespace InstrumentLinkSetup
