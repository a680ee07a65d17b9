// Large parts of an image at once: one half to the layer clipboard, or a
// whole program taken over from another except for its sequence or except for
// its name and category.

#include "model/TZ_program.h"

#include "model/ParameterGroups.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramSections.h"
#include "model/SectionClipboards.h"

#include <initializer_list>

namespace {

using ProgramImageLayout::kImageSize;

// Copies every byte of the image whose descriptor is in none of the groups.
void takeAllBut(TZ_program& target, const TZ_program* source, std::initializer_list<std::int64_t> keptGroups)
{
    const TZ_program::Image& from = ProgramSections::sourceImage(source, kImageSize);
    TZ_program::Image& bytes = ProgramSections::targetImage(target, kImageSize);
    std::vector<bool> kept(kImageSize, false);
    for (const std::int64_t group : keptGroups) {
        for (const std::size_t k : ProgramSections::groupMembers(group, 0, kImageSize)) {
            kept[k] = true;
        }
    }
    for (std::size_t k = 0; k < kImageSize; ++k) {
        if (!kept[k]) {
            bytes[k] = from[k];
        }
    }
}

} // namespace

void TZ_program::CopyLayer(std::int64_t half) const
{
    using ProgramSections::kLayerSize;
    // Only the two halves exist; any other number would read past the image.
    if (half < 0 || half >= ProgramSections::kLayerCount) {
        return;
    }
    const std::size_t first = static_cast<std::size_t>(half) * kLayerSize;
    const Image& bytes = ProgramSections::sourceImage(this, first + kLayerSize);
    Declaration_Module::COPY_Layer = std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(first),
        bytes.begin() + static_cast<std::ptrdiff_t>(first + kLayerSize));
}

void TZ_program::Get_Layer_From(const TZ_program* source)
{
    if (!source) {
        return;
    }
    takeAllBut(*this, source, { ProgramSections::kSequencerGroup, ParameterGroup::kSequencerSteps });
}

void TZ_program::Fun_SetLayer(const TZ_program* source)
{
    takeAllBut(*this, source, { ParameterGroup::kNameCharacters, ParameterGroup::kCategory });
}
