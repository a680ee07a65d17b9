/*
 * Implements the lookups and checks that section operations share. Group members are found through
 * the parameter table. Images are handed out only after their length is checked, and byte
 * positions are turned into NRPN numbers and into values clamped to their descriptors.
 */
#include "model/ProgramSections.h"

#include "model/DescriptorValues.h"
#include "model/MissingObjectError.h"

#include <stdexcept>
#include <string>

namespace ProgramSections {

namespace {

void requireLength(const TZ_program::Image& image, std::size_t bytes)
{
    // The image must reach byte bytes-1: with bytes 512, a 400-byte image raises and the message
    // names byte 511.
    if (image.size() < bytes) {
        throw std::out_of_range(
            "program image of " + std::to_string(image.size()) + " bytes has no byte " + std::to_string(bytes - 1));
    }
}

} // namespace

std::vector<std::size_t> groupMembers(std::int64_t group, std::size_t first, std::size_t end)
{
    std::vector<std::size_t> members;
    // An empty range (first >= end) yields no members; every byte in the range is looked up in the
    // parameter table.
    for (std::size_t k = first; k < end; ++k) {
        if (Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(k)).Group == group) {
            members.push_back(k);
        }
    }
    return members;
}

const TZ_program::Image& sourceImage(const TZ_program* source, std::size_t bytes)
{
    if (!source) {
        throw MissingObjectError("no source program");
    }
    const TZ_program::Image& image = source->image();
    requireLength(image, bytes);
    return image;
}

TZ_program::Image& targetImage(TZ_program& program, std::size_t bytes)
{
    TZ_program::Image& image = program.image();
    requireLength(image, bytes);
    return image;
}

std::int64_t nrpnOf(std::size_t byte)
{
    return Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(byte)).NRPN;
}

std::uint8_t clampedValue(std::size_t byte, std::int64_t value)
{
    const auto& descriptor = Vozavor_DI1_Module::descriptorAt(static_cast<std::int64_t>(byte));
    // The value is clamped to the descriptor's range first, so the cast to one byte is exact
    // whenever that range lies within 0..255.
    return static_cast<std::uint8_t>(Vozavor_DI1_Module::clampToRange(descriptor, value));
}

} // namespace ProgramSections
