/*
 * Checks RUD_Zip's seven-bit packing of a 1024-byte image into 1171 bytes and its unpacking from a
 * framed message. The packing splits the image into 146 groups of seven bytes plus a final group
 * of two. Each group becomes a header holding the top bits, followed by its data bytes with the
 * top bit cleared: 146 × 8 + 3 = 1171. The unpacking takes the packed bytes behind a lead of 12,
 * 10, 6 or 4 bytes and ignores the lead's content, so the message total is what selects the
 * framing.
 */
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kImage = 1024;
constexpr std::size_t kPacked = 1171;

std::string zeros(std::size_t size = kImage)
{
    return std::string(size, '\0');
}

std::string randomImage(unsigned seed)
{
    std::mt19937 random(seed);
    std::string image(kImage, '\0');
    for (char& byte : image) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return image;
}

// Reads through unsigned char so bytes of 0x80 and above compare as 128–255, not as negative
// values.
unsigned at(const std::string& bytes, std::size_t position)
{
    return static_cast<unsigned char>(bytes.at(position));
}

// The four framings the unpacking accepts: the packed image behind 12, 10, 6
// or 4 bytes of whatever the surrounding message holds, with F7 after it.
std::vector<std::string> framings(const std::string& packed)
{
    std::vector<std::string> result;
    for (const std::size_t lead : { 12u, 10u, 6u, 4u }) {
        // The framed lengths are 1184, 1182, 1176 and 1174 bytes.
        result.push_back(std::string(lead, '\x11') + packed + "\xF7");
    }
    return result;
}

} // namespace

TEST(Packing, KnownImagePacksToKnownBytes)
{
    std::string image = zeros();
    image[13] = static_cast<char>(0xC8);
    image[1022] = static_cast<char>(0xFF);

    const std::string packed = RUD_Zip::PackData(image);
    ASSERT_EQ(packed.size(), kPacked);
    // Byte 13 is the 7th byte of group 1: its header (8) gets bit 6, its data
    // byte (15) keeps 48. Byte 1022 is the first of the final group.
    for (std::size_t i = 0; i < kPacked; ++i) {
        unsigned expected = 0;
        if (i == 8)
            expected = 0x40;
        else if (i == 15)
            expected = 0x48;
        else if (i == 1168)
            expected = 0x01;
        else if (i == 1169)
            expected = 0x7F;
        EXPECT_EQ(at(packed, i), expected) << "packed byte " << i;
    }

    const std::string message = SysexMessages::editBufferDump(image);
    // 10 bytes before the packed image, 1171 packed bytes and the closing F7: 1182.
    ASSERT_EQ(message.size(), 1182u);
    EXPECT_EQ(at(message, 9), 0x03u);
    // Packed byte 8 sits at message offset 18, so the packed image starts at offset 10.
    EXPECT_EQ(at(message, 18), 0x40u);
    EXPECT_EQ(at(message, 25), 0x48u);
    EXPECT_EQ(at(message, 1178), 0x01u);
    EXPECT_EQ(at(message, 1179), 0x7Fu);
    EXPECT_EQ(at(message, 1181), 0xF7u);
}

TEST(Packing, HeadersCarryExactlyTheTopBits)
{
    const std::string low(kImage, '\x5A');
    const std::string packedLow = RUD_Zip::PackData(low);
    const std::string high(kImage, '\xFF');
    const std::string packedHigh = RUD_Zip::PackData(high);
    ASSERT_EQ(packedLow.size(), kPacked);
    ASSERT_EQ(packedHigh.size(), kPacked);
    for (std::size_t i = 0; i < kPacked; ++i) {
        // Headers sit at every eighth index below 1168, plus the last group's header at 1168.
        const bool isHeader = (i < 1168 && i % 8 == 0) || i == 1168;
        EXPECT_EQ(at(packedLow, i), isHeader ? 0u : 0x5Au) << i;
        // The last group has only two data bytes, so an all-0xFF image sets just two header bits
        // there.
        const unsigned highHeader = i == 1168 ? 0x03u : 0x7Fu;
        EXPECT_EQ(at(packedHigh, i), isHeader ? highHeader : 0x7Fu) << i;
    }
}

TEST(Packing, EveryImageRoundTripsThroughEveryFraming)
{
    // All zeros, all ones and all top bits are the edge cases, followed by 20 random images.
    std::vector<std::string> images = { zeros(), std::string(kImage, '\xFF'), std::string(kImage, '\x80') };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        images.push_back(randomImage(seed));
    }
    for (const std::string& image : images) {
        const std::string packed = RUD_Zip::PackData(image);
        ASSERT_EQ(packed.size(), kPacked);
        for (const char byte : packed) {
            // Every packed byte stays below 0x80, as a data byte inside a SysEx message must.
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80u);
        }
        for (const std::string& message : framings(packed)) {
            EXPECT_EQ(RUD_Zip::UnPackData(message), image) << "framing of " << message.size() << " bytes";
        }
    }
}

TEST(Packing, WrongLengthsGiveNothing)
{
    // Only a 1024-byte image packs; every other size gives an empty result.
    for (const std::size_t size : { 0u, 1u, 1023u, 1025u, 1171u }) {
        EXPECT_TRUE(RUD_Zip::PackData(zeros(size)).empty()) << size;
    }
    // Each refused length lies near the accepted ones, or is a bare image or bare packed data.
    for (const std::size_t size : { 0u, 4u, 1024u, 1171u, 1175u, 1177u, 1179u, 1181u, 1183u, 1185u }) {
        EXPECT_TRUE(RUD_Zip::UnPackData(zeros(size)).empty()) << size;
    }
}

TEST(Packing, BytesAroundThePackedImageAreNotRead)
{
    const std::string image = randomImage(7);
    const std::string packed = RUD_Zip::PackData(image);
    // The lead bytes are arbitrary and are skipped unread.
    std::string first = std::string("\xF0\x00\x40\x05\x00\x00\x01\x08\x10\x02\x03\x04", 12) + packed + "\xF7";
    // A lead of 0x7F bytes and 0x00 where F7 would stand still unpack: neither surrounding byte is
    // checked.
    std::string second = std::string(12, '\x7F') + packed + std::string(1, '\0');
    EXPECT_EQ(RUD_Zip::UnPackData(first), image);
    EXPECT_EQ(RUD_Zip::UnPackData(second), image);
}

TEST(Packing, DamagedDataBytesAreMaskedToSevenBits)
{
    // Group 0's data byte 2 arrives as 0xC5, its header with bit 2 clear; the
    // header's own top bit is set too. Only the low seven bits count.
    std::string packed = RUD_Zip::PackData(zeros());
    packed[0] = static_cast<char>(0x80);
    packed[3] = static_cast<char>(0xC5);
    // A 4-byte lead plus the closing F7 gives the accepted 1176-byte framing.
    const std::string image = RUD_Zip::UnPackData(std::string(4, '\0') + packed + "\xF7");
    ASSERT_EQ(image.size(), kImage);
    // 0xC5 & 0x7F = 0x45, and header bit 2 is clear after masking off its own top bit, so the byte
    // stays 0x45.
    EXPECT_EQ(at(image, 2), 0x45u);
    EXPECT_EQ(image.substr(3), zeros(kImage - 3));
}
