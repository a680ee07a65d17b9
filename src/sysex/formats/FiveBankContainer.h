#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing the five-bank container (FiveBankLayout.h). Pure
// functions over byte strings; nothing here throws on content.
namespace FiveBankContainer {

using Image = std::vector<std::uint8_t>;

// The 506,880-byte payload of 495 images in bank then program order. A
// missing image, or one that is not 1024 bytes long, is written as
// `replacement` so that it keeps its place and the other programs keep
// theirs; `repaired`, when given, receives the positions replaced.
// `images` must hold 495 entries and `replacement` 1024 bytes; otherwise the
// result is empty.
std::string payload(
    const std::vector<const Image*>& images, const Image& replacement, std::vector<std::size_t>* repaired = nullptr);

// "Zizud12 Data>" + payload + "<Zizud12 Data"; empty when the payload is.
std::string container(
    const std::vector<const Image*>& images, const Image& replacement, std::vector<std::size_t>* repaired = nullptr);

// The 506,880-byte payload of a whole five-bank container, or none when the
// data holds none (no markers, or a payload of any other length).
std::optional<std::string> wholePayload(std::string_view data);

// The 495 images of a payload of any length, in bank then program order:
// record k is the 1024 bytes at k x 1024; a record that is missing or cut
// short is `replacement`.
std::vector<Image> records(std::string_view payload, const Image& replacement);

} // namespace FiveBankContainer
