#pragma once

#include "platform/midi/MidiOutputDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The output to the synthesizer on the device back end: a device object of
// the device-style MIDI system with no behaviour of its own. The sends throw
// MidiError when the system refuses them.
class WindowsMidiOutput {
public:
    WindowsMidiOutput();

    void Open(int deviceIndex);
    void Close();
    bool IsOpen() const;
    int LastError() const;
    // The device index of the last open; -1 before any.
    int DeviceIndex() const { return deviceIndex_; }

    void SendShort(int status, int data1, int data2);
    void SendBuffer(const std::vector<std::uint8_t>& bytes);
    void SendBuffer(const std::vector<std::uint8_t>& bytes, std::size_t count);

    // What the keyboard input is joined to.
    MidiOutputDevice* device() const { return device_.get(); }

private:
    std::unique_ptr<MidiOutputDevice> device_;
    int deviceIndex_ = -1;
};
