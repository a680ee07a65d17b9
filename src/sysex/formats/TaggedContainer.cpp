#include "sysex/formats/TaggedContainer.h"

#include "sysex/formats/TaggedContainerLayout.h"

#include <algorithm>

namespace TaggedContainer {

using TaggedContainerLayout::kEndSearchFrom;
using TaggedContainerLayout::kImageLength;

std::optional<std::string> extractSpan(std::string_view start, std::string_view end, std::string_view data)
{
    if (start.empty() || end.empty()) {
        return std::nullopt;
    }
    const std::size_t s = data.find(start);
    if (s == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t e = data.find(end, kEndSearchFrom);
    if (e == std::string_view::npos || e <= s) {
        return std::nullopt;
    }
    const std::size_t from = s + start.size();
    if (e < from) {
        // The end marker overlaps the start marker: nothing lies between them.
        return std::nullopt;
    }
    return std::string(data.substr(from, e - from));
}

std::optional<std::string> extractImages(
    std::string_view start, std::string_view end, std::string_view data, bool* fallbackEnd)
{
    if (fallbackEnd != nullptr) {
        *fallbackEnd = false;
    }
    if (start.empty() || end.empty()) {
        return std::nullopt;
    }
    const std::size_t s = data.find(start);
    if (s == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t from = s + start.size();
    // An end marker behind a whole number of images closes the container;
    // the places in between are only looked at when there is none.
    for (std::size_t e = from; e <= data.size() && data.size() - e >= end.size(); e += kImageLength) {
        if (data.compare(e, end.size(), end) == 0) {
            return std::string(data.substr(from, e - from));
        }
    }
    const std::size_t e = data.find(end, std::max(from, kEndSearchFrom));
    if (e == std::string_view::npos) {
        return std::nullopt;
    }
    if (fallbackEnd != nullptr) {
        *fallbackEnd = true;
    }
    return std::string(data.substr(from, e - from));
}

std::vector<Image> splitImages(std::string_view payload)
{
    std::vector<Image> images;
    images.reserve(payload.size() / kImageLength);
    for (std::size_t at = 0; payload.size() - at >= kImageLength; at += kImageLength) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(payload.data() + at);
        images.emplace_back(first, first + kImageLength);
    }
    return images;
}

std::string frame(std::string_view start, std::string_view payload, std::string_view end)
{
    std::string data;
    data.reserve(start.size() + payload.size() + end.size());
    data.append(start).append(payload).append(end);
    return data;
}

std::string writeImages(std::string_view start, std::string_view end, const std::vector<const Image*>& images,
    std::vector<std::size_t>* skipped)
{
    std::string data;
    data.reserve(start.size() + images.size() * kImageLength + end.size());
    data.append(start);
    for (std::size_t k = 0; k < images.size(); ++k) {
        const Image* image = images[k];
        if (image == nullptr || image->size() != kImageLength) {
            if (skipped != nullptr) {
                skipped->push_back(k);
            }
            continue;
        }
        data.append(reinterpret_cast<const char*>(image->data()), image->size());
    }
    data.append(end);
    return data;
}

std::optional<std::vector<Image>> readImages(std::string_view start, std::string_view end, std::string_view data)
{
    const std::optional<std::string> payload = extractImages(start, end, data);
    if (!payload) {
        return std::nullopt;
    }
    return splitImages(*payload);
}

} // namespace TaggedContainer
