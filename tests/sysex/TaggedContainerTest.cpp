#include "sysex/formats/TaggedContainer.h"
#include "FileTestSupport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <gtest/gtest.h>

#include <optional>

using namespace FileTestSupport;
using RUD_FileL_Module::GET_DATA_FROM_FILE;

namespace {

const std::string kImage = asText(namedImage(5, "Container Image"));
constexpr std::string_view kArpStart = TaggedContainerLayout::kArpTemplatesStart;
constexpr std::string_view kArpEnd = TaggedContainerLayout::kArpTemplatesEnd;
constexpr std::string_view kDataStart = TaggedContainerLayout::kBankDataStart;
constexpr std::string_view kDataEnd = TaggedContainerLayout::kBankDataEnd;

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
        bool fallbackEnd = false;
    };
    const std::string image2 = asText(namedImage(6, "Second"));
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
        bool fallbackEnd = !c.fallbackEnd;
        EXPECT_EQ(TaggedContainer::extractImages(kArpStart, kArpEnd, c.data, &fallbackEnd), c.payload) << c.what;
        EXPECT_EQ(fallbackEnd, c.fallbackEnd) << c.what;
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
    EXPECT_EQ(TaggedContainer::writeImages(kArpStart, kArpEnd, { &(*images)[0], &(*images)[1] }), data);

    // 2,500 bytes of records: two images, the last 452 bytes ignored.
    const std::string payload = asText(a) + asText(b) + std::string(452, 'x');
    EXPECT_EQ(TaggedContainer::splitImages(payload), (std::vector<TaggedContainer::Image> { a, b }));
}
