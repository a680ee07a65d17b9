/*
 * Converts a 1024-byte program image to and from its 1171-byte SysEx form. PackData cuts the image
 * into 146 groups of seven bytes and a final group of two, and packGroup writes each group as a
 * header byte of top bits followed by the low seven bits of each byte. UnPackData finds where the
 * packed image sits from the input's length alone, then reverses each group with unpackGroup.
 */
#include "sysex/formats/RUD_Zip.h"

#include "sysex/formats/SysexLayout.h"

namespace RUD_Zip {

namespace {

using namespace SysexLayout;

// Packs `count` image bytes behind their header into `out` at `at`.
std::size_t packGroup(const unsigned char* image, std::size_t count, std::string& out, std::size_t at)
{
    // Bit i of the header holds the top bit of byte i, and a group has at most seven bytes, so the
    // header's own top bit stays clear. Example: bytes 81 05 give header 01, then 01 05.
    unsigned char header = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char byte = image[i];
        if (byte & kTopBit) {
            header = static_cast<unsigned char>(header | (1u << i));
        }
        out[at + 1 + i] = static_cast<char>(byte & kDataMask);
    }
    out[at] = static_cast<char>(header);
    // The next group starts after the header and its data bytes, 8 bytes further for a full group,
    // so the final group of two lands at 1168.
    return at + 1 + count;
}

std::size_t unpackGroup(const unsigned char* packed, std::size_t count, std::string& out, std::size_t at)
{
    const unsigned char header = packed[0];
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char byte = packed[1 + i] & kDataMask;
        if (header & (1u << i)) {
            byte = static_cast<unsigned char>(byte | kTopBit);
        }
        out[at + i] = static_cast<char>(byte);
    }
    return at + count;
}

} // namespace

std::string PackData(std::string_view image)
{
    if (image.size() != kImageLength) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    std::string packed(kPackedLength, '\0');
    std::size_t at = 0;
    for (std::size_t k = 0; k < kFullGroups; ++k) {
        at = packGroup(bytes + k * kGroupDataBytes, kGroupDataBytes, packed, at);
    }
    packGroup(bytes + kFullGroups * kGroupDataBytes, kFinalGroupDataBytes, packed, at);
    return packed;
}

std::string PackData(const std::vector<std::uint8_t>& image)
{
    return PackData(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

long packedImageOffset(std::size_t inputLength)
{
    switch (inputLength) {
    case kProgramDumpLength:
        return static_cast<long>(kProgramPackedOffset);
    case kEditBufferDumpLength:
        return static_cast<long>(kEditBufferPackedOffset);
    case kCutProgramDumpLength:
        return static_cast<long>(kCutProgramPackedOffset);
    case kCutEditBufferDumpLength:
        return static_cast<long>(kCutEditBufferPackedOffset);
    default:
        return -1;
    }
}

std::string UnPackData(std::string_view message)
{
    const long offset = packedImageOffset(message.size());
    if (offset < 0) {
        return {};
    }
    const auto* packed = reinterpret_cast<const unsigned char*>(message.data()) + offset;
    std::string image(kImageLength, '\0');
    std::size_t at = 0;
    // Packed groups are 8 bytes apart while image positions advance by 7, so the source is indexed
    // by k and the destination by the returned position.
    for (std::size_t k = 0; k < kFullGroups; ++k) {
        at = unpackGroup(packed + k * kGroupLength, kGroupDataBytes, image, at);
    }
    unpackGroup(packed + kFullGroups * kGroupLength, kFinalGroupDataBytes, image, at);
    return image;
}

} // namespace RUD_Zip
