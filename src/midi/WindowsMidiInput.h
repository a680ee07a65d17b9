#pragma once

#include "platform/midi/MidiInputDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

class WindowsMidiOutput;

// The synthesizer's input on the device back end. Every short message
// reaches the input dispatcher as a block of exactly three bytes (status and
// both data bytes, a one-byte clock and a two-byte program change included),
// and every SysEx message as one block, on the user-interface thread inside
// the device system's idle processing, in arrival order.
class WindowsMidiInput {
public:
    WindowsMidiInput();
    virtual ~WindowsMidiInput() = default;

    void Open(int deviceIndex, int bufferSize);
    void Start();
    void Close();
    int LastError() const;
    // Joins the input to the output (none when none exists yet).
    void Connect(WindowsMidiOutput* output);

    // The device's events; the first and fifth values are not used.
    virtual void Event_DeviceData(int, int status, int data1, int data2, int);
    virtual void Event_DeviceLongData(const std::vector<std::uint8_t>& bytes);

protected:
    std::unique_ptr<MidiInputDevice> device_;
};
