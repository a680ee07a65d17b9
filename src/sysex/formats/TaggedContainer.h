#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing tagged program containers (TaggedContainerLayout.h).
// Pure functions over byte strings; nothing here throws on content.
namespace TaggedContainer {

using Image = std::vector<std::uint8_t>;

// The bytes between a start and an end marker of any length, as the generic
// extraction finds them: the first start marker from index 0, the first end
// marker from index 14 on; none when either is missing or the end marker does
// not lie behind the start marker. The single-program reader uses it with
// the one-byte markers F0 and F7.
std::optional<std::string> extractSpan(std::string_view start, std::string_view end, std::string_view data);

// The payload of an image container: the bytes behind the first start
// marker up to the first end marker that closes a whole number of 1024-byte
// images, so that the end-marker text inside an image (a program named after
// it) does not cut the images behind it away. Only where no end marker lies
// on an image boundary does the first one behind the start marker close the
// container (its payload then ends in a part of an image, which readers
// ignore). None when there is no start marker or no end marker behind it.
// `fallbackEnd`, when given, tells whether that first end marker closed the
// container: a store read that way is damaged, and its loader keeps it aside.
std::optional<std::string> extractImages(
    std::string_view start, std::string_view end, std::string_view data, bool* fallbackEnd = nullptr);

// The whole 1024-byte records of a payload, in order; a trailing part
// shorter than one record is ignored.
std::vector<Image> splitImages(std::string_view payload);

// start + payload + end.
std::string frame(std::string_view start, std::string_view payload, std::string_view end);

// A container of the images. An image that is not 1024 bytes long would
// shift every record behind it, so it is left out; `skipped`, when given,
// receives the positions left out.
std::string writeImages(std::string_view start, std::string_view end, const std::vector<const Image*>& images,
    std::vector<std::size_t>* skipped = nullptr);

// The images of an image container, or none when the data holds no such
// container.
std::optional<std::vector<Image>> readImages(std::string_view start, std::string_view end, std::string_view data);

} // namespace TaggedContainer
