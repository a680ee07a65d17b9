/*
 * Converts between per-program images and the five-bank container. On writing, the images are
 * concatenated in order, with a caller-supplied replacement standing in for any absent or
 * wrong-length image, and the result is framed with the bank-data markers. On reading, a payload
 * is accepted only at exactly full length by wholePayload, while records splits any payload into
 * the fixed program count and fills short or missing records with the replacement.
 */
#include "sysex/formats/FiveBankContainer.h"

#include "sysex/formats/FiveBankLayout.h"
#include "sysex/formats/TaggedContainer.h"

namespace FiveBankContainer {

using namespace FiveBankLayout;

std::string payload(
    const std::vector<const Image*>& images, const Image& replacement, std::vector<std::size_t>* repaired)
{
    // A wrong image count, or a replacement of the wrong length, gives an empty string, which
    // container passes on as failure.
    if (images.size() != kPrograms || replacement.size() != kImageLength) {
        return {};
    }
    std::string data;
    data.reserve(kPayloadLength);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const Image* image = images[k];
        // A null or wrong-length image is swapped for the replacement, and its index is noted when
        // the caller passed a list, so every later program keeps its place.
        if (image == nullptr || image->size() != kImageLength) {
            image = &replacement;
            if (repaired != nullptr) {
                repaired->push_back(k);
            }
        }
        data.append(reinterpret_cast<const char*>(image->data()), image->size());
    }
    return data;
}

std::string container(
    const std::vector<const Image*>& images, const Image& replacement, std::vector<std::size_t>* repaired)
{
    const std::string data = payload(images, replacement, repaired);
    if (data.empty()) {
        return {};
    }
    return TaggedContainer::frame(TaggedContainerLayout::kBankDataStart, data, TaggedContainerLayout::kBankDataEnd);
}

std::optional<std::string> wholePayload(std::string_view data)
{
    std::optional<std::string> found = TaggedContainer::extractImages(
        TaggedContainerLayout::kBankDataStart, TaggedContainerLayout::kBankDataEnd, data);
    // A payload of any other length, even a longer one, counts as absent.
    if (!found || found->size() != kPayloadLength) {
        return std::nullopt;
    }
    return found;
}

std::vector<Image> records(std::string_view payload, const Image& replacement)
{
    std::vector<Image> images;
    images.reserve(kPrograms);
    for (std::size_t k = 0; k < kPrograms; ++k) {
        const std::size_t at = k * kImageLength;
        // Testing at < size first keeps the subtraction from wrapping. A record cut short by the
        // payload's end, and every record after it, becomes the replacement; for example, a
        // payload one and a half images long yields record 0 and then replacements.
        if (at < payload.size() && payload.size() - at >= kImageLength) {
            const auto* first = reinterpret_cast<const std::uint8_t*>(payload.data() + at);
            images.emplace_back(first, first + kImageLength);
        } else {
            images.push_back(replacement);
        }
    }
    return images;
}

} // namespace FiveBankContainer
