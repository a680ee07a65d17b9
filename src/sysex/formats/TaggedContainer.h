#pragma once

#include "platform/core/ByteSource.h"

#include <cstdint>
#include <functional>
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

// Sources are read in pieces of this many bytes (plus a marker's length
// where a piece must also show the marker that may follow its last image).
inline constexpr std::size_t kReadPieceLength = 64 * 1024;

// Where the payload of an image container lies in a source, found by the
// rule of extractImages.
struct ImagesSpan {
    std::uint64_t payload = 0; // the offset of its first byte
    std::uint64_t length = 0; // up to the end marker
    // As extractImages' fallbackEnd.
    bool fallbackEnd = false;
    // The offset of the first byte behind the end marker.
    std::uint64_t behind = 0;

    std::uint64_t imageCount() const;
};

// How a search of a source ended.
enum class SourceFind { Found, NotFound, ReadFailed };

// extractImages over a source read piece by piece, so that a file of any
// size is never held whole. `visit`, when given, sees every whole image that
// starts a whole number of images behind the start marker, in order, while
// the end is still being looked for: the payload's images are the first
// imageCount() of those it saw. `found` (when given) tells whether the
// container was found, missing, or a piece of the source could not be read.
// `payloadAt` (when given) receives the offset behind the start marker once
// one is found, whether or not an end marker follows: of a source cut off
// before its end, the images visited are all the whole ones behind it.
std::optional<ImagesSpan> findImages(std::string_view start, std::string_view end, ByteSource& source,
    const std::function<void(std::string_view image)>& visit = {}, SourceFind* found = nullptr,
    std::optional<std::uint64_t>* payloadAt = nullptr);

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
