#pragma once

// Joins detection to the SysEx services: the receive router hands identity
// replies to the identity check, and the poll sends the services' global-data
// request. The MIDI windows show the synthesizer on-line (MidiWindowsSetup).
//
// The SysEx services build on the MIDI transport, which reaches them only
// through its hooks: start-up calls connect() once, before MIDI starts.
// Calling it again changes nothing.

#include "midi/DetectionHooks.h"
#include "midi/ModelSelect.h"
#include "model/Declaration_Module.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"

namespace DetectionSetup {

inline void connect()
{
    SysexHooks::deviceInquiry = [](std::string_view reply) { ModelSelect::DeviceInq(reply); };
    // The slot travels with the request although the instrument ignores it.
    DetectionHooks::requestGlobalData = [] {
        RUD_MIDI_Module::Dump_Request(
            RUD_MIDI_Module::kGlobalRequest, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    };
}

} // namespace DetectionSetup
