#pragma once

#include "platform/midi/MidiDevicePlatform.h"

#include <memory>

// The real device-style MIDI system, over RtMidi. On Windows RtMidi speaks to
// the system's multimedia MIDI devices; elsewhere it uses the ALSA sequencer
// or a running JACK server (see RtMidiApiChoice), where this system is
// compiled but the editor never selects it.
//
// On Windows RtMidi must be built with RTMIDI_DO_NOT_ENSURE_UNIQUE_PORTNAMES:
// otherwise it appends a number to every device name, and neither a saved
// name nor the synthesizer's own name would ever match again.
//
// RtMidi calls back on its own threads; those only queue the bytes, and a
// client's idle() raises them on the calling thread in arrival order. RtMidi
// delivers a SysEx message whole, so it is raised as one long message.
class RtMidiDevicePlatform : public MidiDevicePlatform {
public:
    RtMidiDevicePlatform();
    ~RtMidiDevicePlatform() override;

    std::unique_ptr<MidiDeviceClient> newClient() override;
    std::unique_ptr<MidiInputDevice> newInput() override;
    std::unique_ptr<MidiOutputDevice> newOutput() override;

    // Shared with the device objects and RtMidi's callbacks.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};
