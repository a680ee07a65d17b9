#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class MidiOutputDevice;

// One input device object of the device-style MIDI system. Every operation
// reports through lastError() and never throws. Once opened and started,
// what the device receives is raised as events inside a client's idle():
// a short message as five integers, of which the second to fourth are the
// status and the two data bytes (the others carry nothing the editor uses),
// and a SysEx message whole, as its bytes.
class MidiInputDevice {
public:
    using ShortData = std::function<void(int, int, int, int, int)>;
    using LongData = std::function<void(const std::vector<std::uint8_t>& bytes)>;

    virtual ~MidiInputDevice() = default;

    virtual void open(int deviceIndex, int bufferSize) = 0;
    virtual void start() = 0;
    virtual void close() = 0;
    // 0 when the last open, start or close succeeded.
    virtual int lastError() const = 0;

    // Joins the input to an output (none may be open yet). The join carries
    // nothing: whoever handles the input forwards what should reach the
    // output, and a second path would send every message twice.
    virtual void connectTo(MidiOutputDevice* output) = 0;

    ShortData onShortData;
    LongData onLongData;
};
