#pragma once

#include "platform/midi/MidiDeviceClient.h"
#include "platform/midi/MidiInputDevice.h"
#include "platform/midi/MidiOutputDevice.h"

#include <memory>

// The device-style MIDI system the second back end is written against:
// devices listed by index through a client, device objects opened by index
// that report each operation's outcome as a last-error code, short and long
// messages, and input raised inside the client's periodic idle().
//
// Use from the user-interface thread only; idle() is what brings input to
// that thread.
class MidiDevicePlatform {
public:
    virtual ~MidiDevicePlatform() = default;

    virtual std::unique_ptr<MidiDeviceClient> newClient() = 0;
    virtual std::unique_ptr<MidiInputDevice> newInput() = 0;
    virtual std::unique_ptr<MidiOutputDevice> newOutput() = 0;
};
