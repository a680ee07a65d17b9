// The instrument packs and frames programs by its own code; on random and
// extreme images both sides must read each other byte for byte.
#include "InstrumentPacking.h"
#include "InstrumentMessages.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// bytesOf and textOf convert between bytes and std::string character for character, because the
// editor's RUD_Zip and SysexMessages work on strings.
Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The set holds 305 images of 1024 bytes each: four constant fills, a ramp whose 8-bit cast wraps
// every 256 bytes, and 300 random images. The random images come from mt19937 seeded with 1234, so
// every run checks the same set.
std::vector<Bytes> images()
{
    std::vector<Bytes> all = { Bytes(1024, 0x00), Bytes(1024, 0xFF), Bytes(1024, 0x80), Bytes(1024, 0x7F) };
    Bytes ramp(1024);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::uint8_t>(i);
    all.push_back(ramp);
    std::mt19937 random(1234);
    for (int n = 0; n < 300; ++n) {
        Bytes image(1024);
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random() & 0xFF);
        all.push_back(image);
    }
    return all;
}

// For every image, the instrument's packing must equal the editor's PackData and use only 7-bit
// bytes. Unpacking must give back the image. Then whole messages are crossed both ways.
TEST(InstrumentPacking, AgreesWithTheEditorsPackingBothWays)
{
    for (const Bytes& image : images()) {
        const std::optional<Bytes> ours = InstrumentPacking::pack(image);
        ASSERT_TRUE(ours.has_value());
        ASSERT_EQ(*ours, bytesOf(RUD_Zip::PackData(image)));
        for (const std::uint8_t byte : *ours)
            ASSERT_LT(byte, 0x80);
        ASSERT_EQ(InstrumentPacking::unpack(*ours), image);

        // Whole messages: the editor reads the instrument's dumps, the
        // instrument reads the editor's writes.
        ASSERT_EQ(bytesOf(RUD_Zip::UnPackData(textOf(InstrumentMessages::editBufferDump(image)))), image);
        ASSERT_EQ(bytesOf(RUD_Zip::UnPackData(textOf(InstrumentMessages::programDump(9, 98, image)))), image);
        ASSERT_EQ(InstrumentMessages::imageOf(bytesOf(SysexMessages::programWrite(image, 4, 17))), image);
        ASSERT_EQ(InstrumentMessages::imageOf(bytesOf(SysexMessages::editBufferDump(image))), image);
        // Framing must match byte for byte as well: the instrument's programDump(4, 17) is the
        // editor's programWrite(image, 4, 17).
        ASSERT_EQ(InstrumentMessages::editBufferDump(image), bytesOf(SysexMessages::editBufferDump(image)));
        ASSERT_EQ(InstrumentMessages::programDump(4, 17, image), bytesOf(SysexMessages::programWrite(image, 4, 17)));
    }
}

// pack takes only 1024-byte images, and unpack only 1171-byte input, so 1170 and 1172 are refused.
// A single byte with its top bit set makes unpack fail. editBufferDump of a 1000-byte image
// returns an empty message.
TEST(InstrumentPacking, RefusesWrongLengthsAndBytesMidiCannotCarry)
{
    EXPECT_FALSE(InstrumentPacking::pack(Bytes(1023)).has_value());
    EXPECT_FALSE(InstrumentPacking::pack(Bytes(1025)).has_value());
    EXPECT_FALSE(InstrumentPacking::unpack(Bytes(1170)).has_value());
    EXPECT_FALSE(InstrumentPacking::unpack(Bytes(1172)).has_value());
    Bytes packed = *InstrumentPacking::pack(Bytes(1024, 0x55));
    packed[500] = 0x80;
    EXPECT_FALSE(InstrumentPacking::unpack(packed).has_value());
    EXPECT_TRUE(InstrumentMessages::editBufferDump(Bytes(1000)).empty());
}

// 1024 bytes are 146 groups of 7 plus 2 bytes, so the packed size is 146 × 8 + 3 = 1171. The last
// group is a byte holding both high bits (0x03, since 0x81 and 0xFE both have them set), then the
// low seven bits 0x01 and 0x7E.
TEST(InstrumentPacking, FinalGroupCarriesTheLastTwoBytes)
{
    Bytes image(1024, 0);
    image[1022] = 0x81;
    image[1023] = 0xFE;
    const Bytes packed = *InstrumentPacking::pack(image);
    ASSERT_EQ(packed.size(), 1171u);
    EXPECT_EQ((Bytes(packed.end() - 3, packed.end())), (Bytes { 0x03, 0x01, 0x7E }));
}

} // namespace
