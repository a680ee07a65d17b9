#include "sysex/InstrumentHooksSetup.h"

#include "midi/MidiInputHooks.h"
#include "midi/MidiSends.h"
#include "model/Bank_Module.h"
#include "model/InstrumentHooks.h"
#include "sysex/ModuleNew.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/SysexLayout.h"

namespace InstrumentHooksSetup {

void connect()
{
    InstrumentHooks::sendNrpn = &MIDI_Module::Send_NRPN;
    InstrumentHooks::sendEditProgram = &ZZZZZ::Send_Edit_Program;
    InstrumentHooks::formatProgramWrite = &ZZZZZ::Format_TZ_program;
    InstrumentHooks::sendParamChange = &ModuleNew::SendParamChange;
    Bank_Module::writeProgram = &ZZZZZ::Send_Write_Program;

    // What the MIDI input hands upwards: whole SysEx messages to the router,
    // and the edit-buffer request that follows a recording.
    MidiInputHooks::routeSysex
        = [](const std::vector<std::uint8_t>& message) { RUD_MIDI_Module::MIDIExclRec(message); };
    MidiInputHooks::requestEditBuffer
        = [] { RUD_MIDI_Module::Dump_Request(SysexLayout::kEditBufferRequestCommand, 0, 0); };
}

} // namespace InstrumentHooksSetup
