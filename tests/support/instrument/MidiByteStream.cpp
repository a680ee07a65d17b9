#include "MidiByteStream.h"

#include "InstrumentProtocol.h"

#include <utility>

namespace {

constexpr std::uint8_t kFirstStatus = 0x80;
constexpr std::uint8_t kFirstSystem = 0xF0;
constexpr std::uint8_t kFirstRealTime = 0xF8;

// Length of a message by its status byte, status included.
std::size_t lengthOf(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 2;
    case 0xF0:
        break;
    default:
        return 3;
    }
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    default:
        return 1;
    }
}

} // namespace

MidiByteStream::MidiByteStream(Handler onMessage)
    : onMessage_(std::move(onMessage))
{
}

void MidiByteStream::feed(const Bytes& packet)
{
    feed(packet.data(), packet.size());
}

void MidiByteStream::feed(const std::uint8_t* bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        feedByte(bytes[i]);
}

void MidiByteStream::feedByte(std::uint8_t byte)
{
    using InstrumentProtocol::kSysexEnd;
    using InstrumentProtocol::kSysexStart;
    if (byte >= kFirstRealTime) {
        // Clock and the like may sit anywhere, even inside a SysEx message,
        // without being part of it.
        onMessage_(Bytes { byte });
        return;
    }
    if (byte == kSysexEnd) {
        if (inSysex_) {
            message_.push_back(byte);
            inSysex_ = false;
            finish();
        }
        return;
    }
    if (byte >= kFirstStatus) {
        // Any other status byte ends an unfinished SysEx message; what
        // arrived of it is still handed on, so that nothing received goes
        // unrecorded.
        if (inSysex_) {
            inSysex_ = false;
            finish();
        }
        if (byte == kSysexStart) {
            runningStatus_ = 0;
            message_ = { byte };
            inSysex_ = true;
            return;
        }
        startMessage(byte);
        runningStatus_ = byte < kFirstSystem ? byte : 0;
        if (message_.size() == expected_)
            finish();
        return;
    }
    if (inSysex_) {
        message_.push_back(byte);
        return;
    }
    if (message_.empty()) {
        if (runningStatus_ == 0)
            return;
        startMessage(runningStatus_);
    }
    message_.push_back(byte);
    if (message_.size() == expected_)
        finish();
}

void MidiByteStream::startMessage(std::uint8_t status)
{
    message_ = { status };
    expected_ = lengthOf(status);
}

void MidiByteStream::finish()
{
    Bytes done;
    std::swap(done, message_);
    expected_ = 0;
    onMessage_(done);
}
