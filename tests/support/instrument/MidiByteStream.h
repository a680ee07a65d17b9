#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Turns MIDI bytes, however they were cut into packets, back into whole
// messages, as the instrument's MIDI input does: a SysEx message from F0 to
// F7 across any number of packets, channel and system common messages by
// their length (running status included), real-time bytes on their own even
// in the middle of a SysEx message.
class MidiByteStream {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Handler = std::function<void(const Bytes& message)>;

    explicit MidiByteStream(Handler onMessage);

    void feed(const Bytes& packet);
    void feed(const std::uint8_t* bytes, std::size_t length);

private:
    void feedByte(std::uint8_t byte);
    void startMessage(std::uint8_t status);
    void finish();

    Handler onMessage_;
    Bytes message_;
    bool inSysex_ = false;
    std::uint8_t runningStatus_ = 0;
    std::size_t expected_ = 0;
};
