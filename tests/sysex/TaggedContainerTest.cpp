/*
 * Tests TaggedContainer, which finds a payload between a start marker and an end marker and cuts
 * it into fixed-length images, alongside RUD_FileL_Module::GET_DATA_FROM_FILE, which returns the
 * same span as text or an empty string. The rule checked throughout starts behind the first start
 * marker. The end is the first end marker a whole number of images in; failing that, it is the
 * first end marker from max(payload start, 14) on, and a flag reports the fallback. Writing skips
 * absent or partial images, and reading ignores a partial tail. findImages must find the same span
 * when a ByteSource is read in kReadPieceLength pieces, and report ReadFailed when a read fails.
 */
#include "sysex/formats/TaggedContainer.h"
#include "FileTestSupport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace FileTestSupport;
using RUD_FileL_Module::GET_DATA_FROM_FILE;

namespace {

const std::string kImage = asText(namedImage(5, "Container Image"));
constexpr std::string_view kArpStart = TaggedContainerLayout::kArpTemplatesStart;
constexpr std::string_view kArpEnd = TaggedContainerLayout::kArpTemplatesEnd;
constexpr std::string_view kDataStart = TaggedContainerLayout::kBankDataStart;
constexpr std::string_view kDataEnd = TaggedContainerLayout::kBankDataEnd;

// One-byte markers put the F0/F7 framing of single-program files under the same search rule as the
// named containers.
std::string f0()
{
    return std::string(1, '\xF0');
}
std::string f7()
{
    return std::string(1, '\xF7');
}

} // namespace

TEST(TaggedContainer, ImageContainersGiveTheImagesBetweenTheirMarkers)
{
    struct Case {
        const char* what;
        std::string data;
        std::optional<std::string> payload;
        // Expected value of the flag that extractImages sets when it had to fall back to the first
        // end marker.
        bool fallbackEnd = false;
    };
    const std::string image2 = asText(namedImage(6, "Second"));
    // In the 1000-byte case neither end marker lies a whole number of images from the payload
    // start, so the first one closes the container and the flag is set. In the last case the end
    // marker right after kImage sits at offset 1024 and wins, even though another end marker
    // follows.
    const std::vector<Case> cases = {
        { "bytes before and after the markers are ignored",
            "QQ" + std::string(kArpStart) + kImage + std::string(kArpEnd) + "tail", kImage },
        { "no start marker", kImage + std::string(kArpEnd), std::nullopt },
        { "the only end marker lies before the start marker", std::string(kArpEnd) + std::string(kArpStart) + kImage,
            std::nullopt },
        { "the empty container is recognised and holds nothing", std::string(kArpStart) + std::string(kArpEnd) + "x",
            std::string() },
        { "no end marker", std::string(kArpStart) + kImage, std::nullopt },
        { "other markers", std::string(kDataStart) + kImage + std::string(kDataEnd), std::nullopt },
        { "with no end marker on an image boundary, the first one behind the start closes it",
            std::string(kArpStart) + kImage.substr(0, 1000) + std::string(kArpEnd) + "x" + std::string(kArpEnd),
            kImage.substr(0, 1000), true },
        { "an end marker before the start is passed over for the one that closes whole images",
            std::string(kArpEnd) + "x" + std::string(kArpStart) + kImage + image2 + std::string(kArpEnd),
            kImage + image2 },
        { "an end marker on an image boundary closes the container there",
            std::string(kArpStart) + kImage + std::string(kArpEnd) + image2.substr(13) + std::string(kArpEnd), kImage },
    };
    for (const Case& c : cases) {
        // Starts at the opposite of the expected value, so a call that never writes the flag fails
        // the check.
        bool fallbackEnd = !c.fallbackEnd;
        EXPECT_EQ(TaggedContainer::extractImages(kArpStart, kArpEnd, c.data, &fallbackEnd), c.payload) << c.what;
        EXPECT_EQ(fallbackEnd, c.fallbackEnd) << c.what;
        // GET_DATA_FROM_FILE gives the same span as text, and an empty string where extractImages
        // gives nullopt.
        EXPECT_EQ(GET_DATA_FROM_FILE(kArpStart, kArpEnd, c.data), c.payload.value_or("")) << c.what;
    }
}

TEST(TaggedContainer, AnImageNamedAfterTheEndMarkerDoesNotCutTheContainer)
{
    // The first image's name is the end marker's text.
    const std::string first = asText(namedImage(7, "<Zizud12 Data"));
    const std::string second = asText(namedImage(8, "Behind it"));
    const std::string data = std::string(kDataStart) + first + second + std::string(kDataEnd);

    const std::optional<std::vector<TaggedContainer::Image>> images
        = TaggedContainer::readImages(kDataStart, kDataEnd, data);
    ASSERT_TRUE(images);
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ(asText((*images)[0]), first);
    EXPECT_EQ(asText((*images)[1]), second);
}

TEST(TaggedContainer, OneByteMarkersKeepTheSearchFromIndexFourteen)
{
    struct Case {
        const char* what;
        std::string data;
        std::string span;
    };
    // First case traced: F0 at 0 puts the payload at 1. Only offset 1 fits the boundary pass, and
    // it holds 'a'. The fallback then searches from max(1, 14) = 14, passes the F7 at 13 and stops
    // at the F7 at 16, so the span is indices 1–15.
    const std::vector<Case> cases = {
        { "an F7 at 13 is not seen; the first F7 from 14 on ends the span",
            f0() + std::string(12, 'a') + f7() + "bc" + f7(), std::string(12, 'a') + f7() + "bc" },
        { "a message of 13 bytes ends too early to be seen", f0() + std::string(11, 'a') + f7(), "" },
        { "no F0", std::string(20, 'a') + f7(), "" },
        { "the only F7 from 14 on lies before the F0", std::string(14, 'a') + f7() + f0() + "xyz", "" },
        { "the span runs from behind the first F0", "zz" + f0() + std::string(20, 'm') + f7() + "tail",
            std::string(20, 'm') },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GET_DATA_FROM_FILE(f0(), f7(), c.data), c.span) << c.what;
    }
}

TEST(TaggedContainer, WrittenImagesReadBackByteForByteAndAPartialTailIsIgnored)
{
    const TaggedContainer::Image a = namedImage(1, "A");
    const TaggedContainer::Image b = namedImage(2, "B");
    const TaggedContainer::Image shortImage(1000, 0x11);
    std::vector<std::size_t> skipped;
    const std::string data
        = TaggedContainer::writeImages(kArpStart, kArpEnd, { &a, &shortImage, nullptr, &b }, &skipped);

    // An image that is not whole would shift every record behind it.
    EXPECT_EQ(skipped, (std::vector<std::size_t> { 1, 2 }));
    EXPECT_EQ(data, std::string(kArpStart) + asText(a) + asText(b) + std::string(kArpEnd));
    const auto images = TaggedContainer::readImages(kArpStart, kArpEnd, data);
    ASSERT_TRUE(images);
    EXPECT_EQ(*images, (std::vector<TaggedContainer::Image> { a, b }));
    // Writing the images that were read back reproduces the container byte for byte.
    EXPECT_EQ(TaggedContainer::writeImages(kArpStart, kArpEnd, { &(*images)[0], &(*images)[1] }), data);

    // 2,500 bytes of records: two images, the last 452 bytes ignored.
    const std::string payload = asText(a) + asText(b) + std::string(452, 'x');
    // splitImages keeps whole images only: 2 × 1024 = 2048 of the 2,500 bytes.
    EXPECT_EQ(TaggedContainer::splitImages(payload), (std::vector<TaggedContainer::Image> { a, b }));
}

namespace {

// Length of each piece findImages reads from a ByteSource; the cases place markers and images
// around multiples of it.
constexpr std::size_t kPiece = TaggedContainer::kReadPieceLength;

// A source that copies every piece into the reader's buffer, as a file
// does; reads that touch `failFrom` or later fail.
class CopyingSource : public ByteSource {
public:
    // failFrom defaults to UINT64_MAX, so by default no read fails on its account.
    explicit CopyingSource(std::string text, std::uint64_t failFrom = UINT64_MAX)
        : text_(std::move(text))
        , failFrom_(failFrom)
    {
    }
    std::uint64_t size() const override { return text_.size(); }
    std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char* scratch) override
    {
        // A read fails if it runs past the text, or if it is non-empty and ends past failFrom.
        // With failFrom 5, reading bytes 0–5 fails and bytes 0–4 succeeds.
        if (offset + length > text_.size() || (length > 0 && offset + length > failFrom_))
            return std::nullopt;
        // Returns a view of scratch rather than of text_, so findImages is checked on copied
        // pieces.
        std::copy_n(text_.data() + offset, length, scratch);
        return std::string_view(scratch, length);
    }

private:
    std::string text_;
    std::uint64_t failFrom_;
};

// Payload offset, payload length and whether the fallback end was used; the defaulted == compares
// a whole span at once.
struct Span {
    std::size_t payload = 0;
    std::size_t length = 0;
    bool fallbackEnd = false;
    bool operator==(const Span&) const = default;
};

// The container rule read straight off the whole text: the first end marker
// a whole number of images behind the start marker, else the first one from
// index 14 on behind it.
std::optional<Span> expectedSpan(std::string_view start, std::string_view end, std::string_view data)
{
    const std::size_t s = data.find(start);
    if (s == std::string_view::npos)
        return std::nullopt;
    const std::size_t from = s + start.size();
    // Boundary pass: tries from, from + 1024 and so on while an end marker still fits; the first
    // match wins, with no fallback.
    for (std::size_t e = from; e + end.size() <= data.size(); e += TaggedContainerLayout::kImageLength) {
        if (data.substr(e, end.size()) == end)
            return Span { from, e - from, false };
    }
    // Fallback: the first end marker from max(from, 14) on; with a one-byte F0 at 0, from is 1 and
    // the search starts at 14.
    const std::size_t e = data.find(end, std::max<std::size_t>(from, 14));
    if (e == std::string_view::npos)
        return std::nullopt;
    return Span { from, e - from, true };
}

// Seeds cycle through seed … seed + 6 while each name carries its own index, so neighbouring
// images differ.
std::string images(std::size_t count, std::size_t seed = 0)
{
    std::string all;
    for (std::size_t k = 0; k < count; ++k)
        all += asText(namedImage(static_cast<unsigned>(seed + k % 7), "Image " + std::to_string(k)));
    return all;
}

// Finds the container in a source that copies its pieces, and looks at its
// images on the way, checking both against the rule applied to the whole
// text.
void checkReadInPieces(const std::string& start, const std::string& end, const std::string& data)
{
    const std::optional<Span> expected = expectedSpan(start, end, data);
    CopyingSource source(data);
    std::vector<std::string> visited;
    // Starts at ReadFailed, which a readable source must overwrite with Found or NotFound.
    TaggedContainer::SourceFind found = TaggedContainer::SourceFind::ReadFailed;
    std::optional<std::uint64_t> payloadAt;
    const std::optional<TaggedContainer::ImagesSpan> span = TaggedContainer::findImages(
        start, end, source, [&](std::string_view image) { visited.emplace_back(image); }, &found, &payloadAt);
    ASSERT_EQ(span.has_value(), expected.has_value());
    EXPECT_EQ(found, span ? TaggedContainer::SourceFind::Found : TaggedContainer::SourceFind::NotFound);
    const std::size_t s = data.find(start);
    // payloadAt must lie just behind the first start marker whenever there is one, even when no
    // container is found.
    EXPECT_EQ(payloadAt, s == std::string::npos ? std::nullopt : std::optional<std::uint64_t>(s + start.size()));
    if (!span) {
        // With no end marker, every whole image behind the start marker was
        // seen: a reader can take what a cut-off container holds.
        if (payloadAt)
            EXPECT_EQ(visited.size(), (data.size() - *payloadAt) / TaggedContainerLayout::kImageLength);
        return;
    }
    EXPECT_EQ((Span { span->payload, span->length, span->fallbackEnd }), *expected);
    // behind is the offset just past the end marker.
    EXPECT_EQ(span->behind, span->payload + span->length + end.size());
    // The images seen begin with the payload's, in order.
    const std::string payload = data.substr(expected->payload, expected->length);
    ASSERT_EQ(span->imageCount(), payload.size() / TaggedContainerLayout::kImageLength);
    // With a fallback end the reader may have seen whole images past the end marker before falling
    // back, so only the first imageCount are compared.
    ASSERT_GE(visited.size(), span->imageCount());
    if (!span->fallbackEnd)
        EXPECT_EQ(visited.size(), span->imageCount()) << "an end on a boundary is seen before any image behind it";
    for (std::size_t k = 0; k < span->imageCount(); ++k) {
        const std::string image
            = payload.substr(k * TaggedContainerLayout::kImageLength, TaggedContainerLayout::kImageLength);
        EXPECT_EQ(visited[k], image) << k;
    }
}

} // namespace

// Read piece by piece, a container is found exactly where the rule finds it
// in the whole text, whichever pieces its markers and images fall across.
TEST(TaggedContainer, ASourceReadInPiecesGivesTheSameContainerAsTheWholeText)
{
    const std::string start(kDataStart);
    const std::string end(kDataEnd);
    // Number of whole images per piece, used to place end markers near piece edges.
    const std::size_t perPiece = kPiece / TaggedContainerLayout::kImageLength;
    struct Case {
        const char* what;
        std::string data;
    };
    std::vector<Case> cases = {
        { "a start marker across the first pieces' edge",
            std::string(kPiece - 6, 'j') + start + images(3) + end + "names" },
        { "an end marker just inside the first piece", start + images(perPiece - 1) + end + "names" },
        { "an end marker opening the second piece", start + images(perPiece) + end + "names" },
        { "an end marker deep in the fourth piece", start + images(3 * perPiece + 5) + end + "names" },
        { "a name that is the end marker is passed over",
            start + images(perPiece - 1) + asText(namedImage(1, "<Zizud12 Data")) + images(2) + end },
        { "no end marker on a boundary: the first one closes it, across a piece edge",
            start + std::string(kPiece - 5, 'p') + end + images(1) + end },
        { "no end marker at all", start + images(perPiece + 2) },
        { "no start marker", images(2) + end },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checkReadInPieces(start, end, c.data);
    }
}

TEST(TaggedContainer, ASourceThatCannotBeReadToTheEndGivesNoContainer)
{
    const std::string data = std::string(kDataStart) + images(150) + std::string(kDataEnd);
    // Reads fail from byte 5 inside the start marker, from inside the third piece, and from three
    // bytes before the end, inside the end marker; each must give ReadFailed.
    for (const std::uint64_t failFrom : { std::uint64_t { 5 }, std::uint64_t { 2 * kPiece + 7 }, data.size() - 3 }) {
        CopyingSource source(data, failFrom);
        // Starts at Found, so the check shows the failed read overwrote it.
        TaggedContainer::SourceFind found = TaggedContainer::SourceFind::Found;
        EXPECT_FALSE(TaggedContainer::findImages(kDataStart, kDataEnd, source, {}, &found)) << failFrom;
        EXPECT_EQ(found, TaggedContainer::SourceFind::ReadFailed) << failFrom;
    }
}
