/*
 * Checks a program image read from a file against the parameter table, byte by byte. Name bytes
 * must be printable, and every other byte whose descriptor has a real range must lie within it.
 * The first byte that fails answers false at once.
 */
#include "model/ProgramImageCheck.h"

#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"

namespace ProgramImageCheck {

namespace {

bool isNameByte(std::size_t k)
{
    return k >= ProgramImageLayout::kNameOffset
        && k < ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength;
}

} // namespace

bool isInstrumentProgram(const std::vector<std::uint8_t>& image)
{
    const auto& table = Vozavor_DI1_Module::ParV;
    // A table of another length, such as one not yet built, rejects every image instead of being
    // indexed past its end.
    if (image.size() != ProgramImageLayout::kImageSize || table.size() != image.size()) {
        return false;
    }
    for (std::size_t k = 0; k < image.size(); ++k) {
        const std::uint8_t byte = image[k];
        if (isNameByte(k)) {
            if (byte < kLowestNameByte || byte > kHighestNameByte) {
                return false;
            }
            continue;
        }
        const ParameterDescriptor* descriptor = table[k].get();
        // A missing descriptor, or one whose Max does not exceed Min, carries no parameter, so any
        // value passes: a byte holding 200 under range 0..0 is skipped.
        if (!descriptor || descriptor->Max <= descriptor->Min) {
            continue;
        }
        if (byte < descriptor->Min || byte > descriptor->Max) {
            return false;
        }
    }
    return true;
}

} // namespace ProgramImageCheck
