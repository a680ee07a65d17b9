/*
 * Gives the built-in category names: defaultName one by index, defaultLabels the whole 32-slot
 * table.
 */
#include "model/CategoryNames.h"

namespace CategoryNames {

std::string defaultName(std::int64_t i)
{
    if (i < 0 || i >= static_cast<std::int64_t>(kNamedCount)) {
        return {};
    }
    return std::string(kDefaultNames[static_cast<std::size_t>(i)]);
}

std::array<std::string, kSlotCount> defaultLabels()
{
    std::array<std::string, kSlotCount> labels;
    // Only slots 0..25 are filled; 26..31 keep empty strings.
    for (std::size_t i = 0; i < kNamedCount; ++i) {
        labels[i] = std::string(kDefaultNames[i]);
    }
    return labels;
}

} // namespace CategoryNames
