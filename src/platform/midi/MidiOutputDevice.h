#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One output device object of the device-style MIDI system. Opening and
// closing report through lastError(); a send the system refuses, or a send
// on an output that is not open, throws MidiError.
class MidiOutputDevice {
public:
    virtual ~MidiOutputDevice() = default;

    virtual void open(int deviceIndex) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // 0 when the last open, close or send succeeded.
    virtual int lastError() const = 0;

    // One channel or system message; only the bytes its status calls for
    // leave.
    virtual void sendShort(int status, int data1, int data2) = 0;
    // A buffer of bytes, whole or its first count bytes.
    virtual void sendBuffer(const std::vector<std::uint8_t>& bytes) = 0;
    virtual void sendBuffer(const std::vector<std::uint8_t>& bytes, std::size_t count) = 0;
};
