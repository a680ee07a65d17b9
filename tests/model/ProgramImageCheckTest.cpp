/*
 * Checks that ProgramImageCheck::isInstrumentProgram accepts an image only when each parameter
 * byte lies within its descriptor's Min..Max and each name byte is printable. The fixture loads
 * the parameter table first, and the built-in default image must pass. Each case copies the valid
 * image, changes one byte, and states whether the result is still accepted. The last checks refuse
 * an all-0xFF image and one a byte too short.
 */
#include "model/ProgramImageCheck.h"
#include "model/DefaultProgram.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Image = std::vector<std::uint8_t>;

class ProgramImageCheckTest : public ::testing::Test {
protected:
    ProgramImageCheckTest() { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

TEST_F(ProgramImageCheckTest, OneByteOutsideItsRangeOrANameByteNotPrintableRefusesTheImage)
{
    const Image valid = DefaultProgram::builtInImage();
    ASSERT_TRUE(ProgramImageCheck::isInstrumentProgram(valid));

    struct Case {
        const char* what;
        std::size_t byte;
        std::uint8_t value;
        bool accepted;
    };
    // kNameOffset and lastName bound the name bytes, so the cases hit both the first and the last
    // name character.
    const std::size_t name = ProgramImageLayout::kNameOffset;
    const std::size_t lastName = name + ProgramImageLayout::kNameLength - 1;
    // Ranges come from the descriptors: byte 0 allows up to 60, byte 7 up to 127 and byte 97 up to
    // 254. Name bytes must lie between blank and tilde, so 31, 127, 0 and 0xFF fail. Bytes that
    // carry no parameter, like the hidden byte 105 or an unused byte, take any value.
    const Case cases[] = {
        { "oscillator 1 frequency at its top", 0, 60, true },
        { "oscillator 1 frequency one above", 0, 61, false },
        { "a 0..127 level at 128", 7, 128, false },
        { "a 0..127 level at 255", 7, 255, false },
        { "a 0..254 amount at 255", 97, 255, false },
        { "category at 127", ProgramImageLayout::kCategoryByte, 127, true },
        { "category at 128", ProgramImageLayout::kCategoryByte, 128, false },
        { "name tilde", name, '~', true },
        { "name blank", lastName, ' ', true },
        { "name DEL", name, 127, false },
        { "name control byte", lastName, 31, false },
        { "name zero", name + 5, 0, false },
        { "name Latin-1", name, 0xFF, false },
        { "sequencer step at 255", ProgramImageLayout::kStepNoteOffset, 255, true },
        // Bytes that carry no parameter are whatever the instrument keeps there.
        { "sound version byte", 105, 3, true },
        { "unused byte", ProgramImageLayout::kFirstUnusedByte + 100, 0xFF, true },
    };
    for (const Case& c : cases) {
        Image image = valid;
        image[c.byte] = c.value;
        EXPECT_EQ(ProgramImageCheck::isInstrumentProgram(image), c.accepted) << c.what;
    }

    // Both are refused: the all-0xFF image breaks ranges such as byte 0's, and the short image
    // fails even though every byte it holds is valid.
    EXPECT_FALSE(ProgramImageCheck::isInstrumentProgram(Image(1024, 0xFF)));
    EXPECT_FALSE(ProgramImageCheck::isInstrumentProgram(Image(valid.begin(), valid.end() - 1)));
}

} // namespace
