/*
 * Converts between a 1024-byte program image and the 1171 seven-bit bytes that carry it inside a
 * dump; both directions refuse input of any other length.
 */
#include "InstrumentPacking.h"

#include "InstrumentProtocol.h"

#include <algorithm>

namespace InstrumentPacking {

namespace {

constexpr std::size_t kRun = 7;

} // namespace

std::optional<Bytes> pack(const Bytes& image)
{
    using namespace InstrumentProtocol;
    if (image.size() != kImageLength)
        return std::nullopt;
    Bytes packed;
    packed.reserve(kPackedLength);
    // 1024 bytes make 146 full runs of seven and a last run of two, so 147 top-bits bytes plus
    // 1024 data bytes give 1171.
    for (std::size_t start = 0; start < image.size(); start += kRun) {
        const std::size_t count = std::min(kRun, image.size() - start);
        std::uint8_t topBits = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (image[start + i] & kTopBit)
                topBits = static_cast<std::uint8_t>(topBits | (1u << i));
        }
        packed.push_back(topBits);
        for (std::size_t i = 0; i < count; ++i)
            packed.push_back(static_cast<std::uint8_t>(image[start + i] & kDataMask));
    }
    return packed;
}

std::optional<Bytes> unpack(const Bytes& packed)
{
    using namespace InstrumentProtocol;
    if (packed.size() != kPackedLength)
        return std::nullopt;
    if (std::any_of(packed.begin(), packed.end(), [](std::uint8_t byte) { return (byte & kTopBit) != 0; }))
        return std::nullopt;
    Bytes image;
    image.reserve(kImageLength);
    std::size_t at = 0;
    // at walks the packed bytes: one top-bits byte, then up to seven data bytes, each OR'd with
    // its own bit.
    while (image.size() < kImageLength) {
        const std::uint8_t topBits = packed[at++];
        // The last run holds only two bytes, so the image stops at exactly 1024 and only bits 0
        // and 1 of its top-bits byte are read.
        const std::size_t count = std::min(kRun, kImageLength - image.size());
        for (std::size_t i = 0; i < count; ++i) {
            const bool high = (topBits >> i) & 1u;
            image.push_back(static_cast<std::uint8_t>(packed[at++] | (high ? kTopBit : 0)));
        }
    }
    return image;
}

} // namespace InstrumentPacking
