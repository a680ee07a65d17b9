/*
 * Checks the default-banks resource against its layout: 495 programs of 1024 bytes between two
 * 13-byte markers. Each program is the built-in default program except bytes 106 to 126, which
 * hold a zero and then a 20-character name. The names follow "Basic bank-program", numbered from
 * 1. When the resource is missing, DefaultBanks falls back to the built-in content, which the
 * first test shows is byte for byte the same.
 */
#include "FileTestSupport.h"
#include "model/DefaultProgram.h"
#include "model/ParameterTable.h"
#include "sysex/formats/DefaultBanks.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>

using namespace FileTestSupport;

namespace {

// The buffer holds 20 characters and the terminator, and the name is padded with spaces to 20. For
// example, bank 5 program 99 gives "Basic 5-99" followed by ten spaces.
std::string expectedName(int bank, int program)
{
    char name[21];
    std::snprintf(name, sizeof name, "Basic %d-%02d", bank, program);
    return std::string(name) + std::string(20 - std::string(name).size(), ' ');
}

} // namespace

#ifdef AS1_DEFAULT_BANKS_FILE
TEST(DefaultBanksResource, IsFiveBanksOfTheDefaultProgramNamedByPlaceWithinEveryRange)
{
    QFile file(QStringLiteral(AS1_DEFAULT_BANKS_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string content = asText(file.readAll());
    // 13 + 495 × 1024 + 13 = 506906: the program images with a marker on each side.
    ASSERT_EQ(content.size(), 506906u);
    EXPECT_EQ(content.substr(0, 13), "Zizud12 Data>");
    EXPECT_EQ(content.substr(506893), "<Zizud12 Data");
    // The editor's built-in banks are the same bytes, so every build ships
    // the same resource.
    EXPECT_EQ(content, DefaultBanks::builtInContent());

    // Runs before the loop, which reads each byte's Min and Max from ParV.
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    const Image defaults = DefaultProgram::builtInImage();
    for (int k = 0; k < 495; ++k) {
        // Image k starts after the 13-byte marker, at 13 + k × 1024. Image 99 is therefore bank 2,
        // program 1.
        const std::string image = content.substr(13 + static_cast<std::size_t>(k) * 1024, 1024);
        const std::string name = expectedName(k / 99 + 1, k % 99 + 1);
        ASSERT_EQ(image.substr(107, 20), name) << k;
        ASSERT_EQ(static_cast<int>(image[106]), 0) << k;
        for (std::size_t b = 0; b < 1024; ++b) {
            const auto value = static_cast<std::uint8_t>(image[b]);
            if (b < 106 || b > 126) {
                ASSERT_EQ(value, defaults[b]) << "program " << k << ", byte " << b;
            }
            // Every byte, the name and the zero before it included, must lie within its
            // parameter's range.
            const auto& descriptor = *Vozavor_DI1_Module::ParV[b];
            ASSERT_GE(value, descriptor.Min) << "program " << k << ", byte " << b;
            ASSERT_LE(value, descriptor.Max) << "program " << k << ", byte " << b;
        }
    }
    EXPECT_EQ(expectedName(1, 1), "Basic 1-01          ");
    // Image 494 is the last program, bank 5 program 99.
    EXPECT_EQ(content.substr(13 + 494 * 1024 + 107, 10), "Basic 5-99");
}
#endif

TEST(DefaultBanksResource, AMissingResourceGivesTheBuiltInBanks)
{
    // A missing resource makes install return false, and content and images then come from the
    // built-in banks.
    EXPECT_FALSE(DefaultBanks::install(std::nullopt));
    EXPECT_EQ(DefaultBanks::content(), DefaultBanks::builtInContent());
    const std::vector<Image> images = DefaultBanks::images();
    ASSERT_EQ(images.size(), 495u);
    EXPECT_EQ(asText(images[99]).substr(107, 20), expectedName(2, 1));
}
