#pragma once

#include <optional>
#include <string>

// What a device-style MIDI system tells about one device.
struct MidiDeviceDescriptor {
    std::string name;
};

// The device lists of a device-style MIDI system, and its periodic
// processing. A client answers for the devices present when it is asked; the
// back end makes a new one for every listing.
class MidiDeviceClient {
public:
    virtual ~MidiDeviceClient() = default;

    virtual int inputCount() = 0;
    virtual int outputCount() = 0;
    // None when the system cannot describe the device at that index.
    virtual std::optional<MidiDeviceDescriptor> inputDescriptor(int index) = 0;
    virtual std::optional<MidiDeviceDescriptor> outputDescriptor(int index) = 0;

    // Raises the events of every started input for what arrived since the
    // last call, in arrival order, on the calling thread.
    virtual void idle() = 0;
};
