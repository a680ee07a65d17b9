#include "transfer/core/FirmwareImage.h"

#include <array>

namespace FirmwareImage {

namespace {

constexpr unsigned char kStart = 0xF0;
constexpr unsigned char kEnd = 0xF7;
constexpr unsigned char kStatusBit = 0x80;
// Start of exclusive and the maker's identity.
constexpr std::array<unsigned char, 4> kMakerHeader { 0xF0, 0x00, 0x40, 0x05 };

bool carriesMakerHeader(std::string_view message)
{
    if (message.size() < kMakerHeader.size())
        return false;
    for (std::size_t i = 0; i < kMakerHeader.size(); ++i) {
        if (static_cast<unsigned char>(message[i]) != kMakerHeader[i])
            return false;
    }
    return true;
}

} // namespace

Verdict check(std::string_view bytes)
{
    if (bytes.empty())
        return Verdict::NotSysex;
    bool allFromMaker = true;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != kStart)
            return Verdict::NotSysex;
        std::size_t end = at + 1;
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) != kEnd) {
            // A status byte inside a message: another start, or a byte no
            // message may carry.
            if ((static_cast<unsigned char>(bytes[end]) & kStatusBit) != 0)
                return Verdict::NotSysex;
            ++end;
        }
        if (end == bytes.size())
            return Verdict::NotSysex;
        allFromMaker = allFromMaker && carriesMakerHeader(bytes.substr(at, end + 1 - at));
        at = end + 1;
    }
    return allFromMaker ? Verdict::Update : Verdict::ForeignSysex;
}

} // namespace FirmwareImage
