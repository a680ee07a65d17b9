/*
 * Reads and writes containers made of a start marker, a run of 1024-byte images and an end marker.
 * findImages reads a ByteSource piece by piece through a PieceReader and finds the start marker
 * with findText. It then looks for the end marker only at whole-image distances, handing each
 * image to a visitor on the way, and searches freely only when none is found there. extractImages
 * and readImages apply this to a string, extractSpan ignores the image grid, and writeImages and
 * frame build containers.
 */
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
    // The end is searched from kEndSearchFrom rather than from s, so an end marker before that
    // position is never seen; e <= s rejects an end found before the start.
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

namespace {

// Large enough that the reading calls cost nothing beside the copying,
// small enough to stay in the caches and to cost a fresh process few pages.
constexpr std::size_t kPieceLength = kReadPieceLength;
static_assert(kPieceLength % kImageLength == 0, "a piece holds whole images");

// A source read piece by piece through one buffer.
class PieceReader {
public:
    explicit PieceReader(ByteSource& source)
        : source_(source)
    {
    }

    std::optional<std::string_view> read(std::uint64_t offset, std::size_t length)
    {
        // The scratch buffer only grows, and the same buffer is handed to the source on every
        // read.
        if (scratch_.size() < length) {
            scratch_.resize(length);
        }
        return source_.read(offset, length, scratch_.data());
    }

    std::uint64_t size() const { return source_.size(); }

private:
    ByteSource& source_;
    std::string scratch_;
};

// The first occurrence of `text` that begins at `from` or later; pieces
// overlap by all but one byte of the text, so none is missed where two
// pieces meet.
SourceFind findText(PieceReader& reader, std::string_view text, std::uint64_t from, std::uint64_t& at)
{
    const std::uint64_t size = reader.size();
    for (std::uint64_t offset = from; offset < size && size - offset >= text.size();) {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, kPieceLength));
        const std::optional<std::string_view> piece = reader.read(offset, length);
        if (!piece) {
            return SourceFind::ReadFailed;
        }
        if (const std::size_t found = piece->find(text); found != std::string_view::npos) {
            at = offset + found;
            return SourceFind::Found;
        }
        // A piece shorter than kPieceLength reached the end of the source, so nothing is left to
        // search.
        if (length < kPieceLength) {
            break;
        }
        // Stepping back text.size() - 1 bytes lets a text cut at one piece's end appear whole in
        // the next piece. With a 13-byte marker, the next piece starts 12 bytes before this one
        // ends.
        offset += length - (text.size() - 1);
    }
    return SourceFind::NotFound;
}

} // namespace

std::uint64_t ImagesSpan::imageCount() const
{
    // A trailing partial image is not counted: a length of 2100 gives 2.
    return length / kImageLength;
}

std::optional<ImagesSpan> findImages(std::string_view start, std::string_view end, ByteSource& source,
    const std::function<void(std::string_view image)>& visit, SourceFind* found,
    std::optional<std::uint64_t>* payloadAt)
{
    SourceFind ignored = SourceFind::NotFound;
    SourceFind& outcome = found != nullptr ? *found : ignored;
    outcome = SourceFind::NotFound;
    if (payloadAt != nullptr) {
        payloadAt->reset();
    }
    if (start.empty() || end.empty()) {
        return std::nullopt;
    }
    PieceReader reader(source);
    std::uint64_t s = 0;
    if (outcome = findText(reader, start, 0, s); outcome != SourceFind::Found) {
        return std::nullopt;
    }
    const std::uint64_t size = source.size();
    const std::uint64_t from = s + start.size();
    if (payloadAt != nullptr) {
        *payloadAt = from;
    }
    // An end marker behind a whole number of images closes the container;
    // the places in between are only looked at when there is none. Each
    // piece holds whole images and the end marker's length behind the last.
    for (std::uint64_t offset = from; offset <= size && size - offset >= end.size(); offset += kPieceLength) {
        // Reading end.size() - 1 bytes past the piece lets an end marker that starts at the
        // piece's last image boundary be compared whole. The next piece still starts kPieceLength
        // further on.
        const std::size_t length
            = static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, kPieceLength + end.size() - 1));
        const std::optional<std::string_view> piece = reader.read(offset, length);
        if (!piece) {
            outcome = SourceFind::ReadFailed;
            return std::nullopt;
        }
        // kPieceLength is a multiple of kImageLength, so at marks image boundaries counted from
        // the payload start. Example: a 13-byte start marker at 0, one image, and the end marker
        // at 1037. At 0 no end is found and the image is visited; at 1024 the end matches, giving
        // length 1024.
        for (std::size_t at = 0; at < kPieceLength && at + end.size() <= length; at += kImageLength) {
            if (piece->compare(at, end.size(), end) == 0) {
                outcome = SourceFind::Found;
                const std::uint64_t e = offset + at;
                return ImagesSpan { from, e - from, false, e + end.size() };
            }
            // The end marker is compared before the image is visited, so its bytes are never
            // handed over as an image. A record cut short by the source's end is not visited.
            if (visit && at + kImageLength <= length) {
                visit(piece->substr(at, kImageLength));
            }
        }
    }
    // By this point the visitor has seen every whole record behind the start marker. The span
    // found here may not be a whole number of images, which fallbackEnd reports.
    std::uint64_t e = 0;
    if (outcome = findText(reader, end, std::max<std::uint64_t>(from, kEndSearchFrom), e);
        outcome != SourceFind::Found) {
        return std::nullopt;
    }
    return ImagesSpan { from, e - from, true, e + end.size() };
}

std::optional<std::string> extractImages(
    std::string_view start, std::string_view end, std::string_view data, bool* fallbackEnd)
{
    if (fallbackEnd != nullptr) {
        *fallbackEnd = false;
    }
    TextSource source(data);
    const std::optional<ImagesSpan> span = findImages(start, end, source);
    if (!span) {
        return std::nullopt;
    }
    if (fallbackEnd != nullptr) {
        *fallbackEnd = span->fallbackEnd;
    }
    return std::string(data.substr(static_cast<std::size_t>(span->payload), static_cast<std::size_t>(span->length)));
}

std::vector<Image> splitImages(std::string_view payload)
{
    std::vector<Image> images;
    images.reserve(payload.size() / kImageLength);
    // The loop compares the bytes still left, so at never passes the size, and a tail shorter than
    // 1024 bytes is dropped.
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
    // A null or wrongly sized image is left out rather than replaced, so the images after it move
    // forward one place. Its index is appended to skipped, which is never cleared.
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
