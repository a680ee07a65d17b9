/*
 * Checks the built-in 1024-byte default program and how DefaultProgram::install puts a resource
 * image in its place for TZ_program::INITIALIZE. The built-in table must fit every parameter's
 * range and hold a named, plain sound. A whole resource replaces it, while a missing or
 * wrong-sized one is refused with one error line and the built-in image is used again.
 */
#include "model/DefaultProgram.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include "ErrorLineCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using Vozavor_DI1_Module::ParV;

namespace {

// Counts newlines, so a single error line ending in a newline counts 1, and a text without a
// trailing newline counts one fewer.
std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The built-in image with byte 87 changed, so a test can tell which of the two images INITIALIZE
// took.
std::vector<std::uint8_t> otherImage()
{
    std::vector<std::uint8_t> image = DefaultProgram::builtInImage();
    image[87] = 99;
    return image;
}

} // namespace

TEST(DefaultProgramImage, IsAWholeNamedProgramWithinEveryRange)
{
    // Fills ParV, whose entries are indexed by image byte, before the range check reads Min, Max
    // and Caption from it.
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    const std::vector<std::uint8_t> image = DefaultProgram::builtInImage();
    ASSERT_EQ(image.size(), 1024u);
    for (std::size_t k = 0; k < image.size(); ++k) {
        EXPECT_GE(image[k], ParV[k]->Min) << "byte " << k << " " << ParV[k]->Caption;
        EXPECT_LE(image[k], ParV[k]->Max) << "byte " << k << " " << ParV[k]->Caption;
    }

    TZ_program program;
    program.SetData(image);
    EXPECT_TRUE(program.OK());
    // Name gives the stored 20 characters padded with spaces; trimName drops the trailing ones.
    EXPECT_EQ(program.Name(), "Basic Program       ");
    EXPECT_EQ(program.trimName(), "Basic Program");
    EXPECT_EQ(program.Cat(), 0);
}

TEST(DefaultProgramImage, IsAPlainPlayableSound)
{
    const std::vector<std::uint8_t> image = DefaultProgram::builtInImage();
    const std::vector<std::pair<std::size_t, int>> bytes = {
        { 3, 127 }, // oscillator 1 sawtooth
        { 7, 127 }, // at full mixer level
        { 8, 0 }, // oscillator 2, sub and noise silent
        { 9, 0 }, { 10, 0 }, { 20, 0 }, // no resonance
        { 36, 0 }, // instant amplifier attack
        { 40, 127 }, // full sustain
        { 44, 0 }, // effects off
        { 45, 0 }, { 86, 2 }, // key mode "Last"
        { 87, 120 }, // tempo
        { 91, 0 }, // arpeggiator off
        { 95, 15 }, // sequence length: 16 steps
    };
    for (const auto& [byte, value] : bytes) {
        EXPECT_EQ(image[byte], value) << "byte " << byte;
    }
    // Bipolar amounts centred.
    for (std::size_t byte : { 2, 29, 30, 70, 77, 78, 97, 98, 99, 100, 101, 102, 103 }) {
        EXPECT_EQ(image[byte], 127) << "byte " << byte;
    }
    // Each of the 64 steps holds note 60 and velocity 100. Bit 7 of the velocity byte is set only
    // on steps 0 to 15, the 16 steps that byte 95's value of 15 gives.
    for (std::size_t step = 0; step < 64; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(image[128 + step], 60); // C5, no tie
        EXPECT_EQ(image[192 + step] & 0x7F, 100);
        EXPECT_EQ((image[192 + step] & 0x80) != 0, step <= 15); // active steps: the sequence length
        EXPECT_EQ(image[256 + step], 0);
    }
    for (std::size_t byte : { 28, 32, 33, 34, 47, 55, 57, 58, 60, 84, 85, 88, 93, 94, 96, 104, 105, 127 }) {
        EXPECT_EQ(image[byte], 0) << "byte " << byte;
    }
    // ASSERT stops at the first nonzero byte instead of reporting up to 704 of them.
    for (std::size_t byte = 320; byte < 1024; ++byte) {
        ASSERT_EQ(image[byte], 0) << "byte " << byte;
    }
}

TEST(DefaultProgramImage, WithoutResourceTheBuiltInImageServesSilently)
{
    ErrorLineCapture error;
    TZ_program program;
    program.INITIALIZE();
    EXPECT_EQ(*program.Data, DefaultProgram::builtInImage());
    EXPECT_EQ(error.text(), "");
}

TEST(DefaultProgramImage, AWholeResourceIsTakenAndKept)
{
    ErrorLineCapture error;
    EXPECT_TRUE(DefaultProgram::install(otherImage()));
    EXPECT_EQ(error.text(), "");

    TZ_program program;
    program.INITIALIZE();
    EXPECT_EQ(*program.Data, otherImage());
    EXPECT_EQ(DefaultProgram::image(), otherImage());
}

TEST(DefaultProgramImage, AMissingOrWrongSizedResourceIsNotUsed)
{
    const std::vector<std::optional<std::vector<std::uint8_t>>> resources = {
        std::nullopt,
        std::vector<std::uint8_t>(),
        std::vector<std::uint8_t>(1023, 1),
        std::vector<std::uint8_t>(1025, 1),
    };
    for (const auto& resource : resources) {
        SCOPED_TRACE(resource ? std::to_string(resource->size()) + " bytes" : std::string("missing"));
        // A whole resource installed earlier must not linger either.
        DefaultProgram::install(otherImage());

        ErrorLineCapture error;
        // Each refusal must write exactly one line starting with the message shown, and must leave
        // INITIALIZE on the built-in image, undoing the install just above.
        EXPECT_FALSE(DefaultProgram::install(resource));
        const std::string text = error.text();
        EXPECT_EQ(lineCount(text), 1u) << text;
        EXPECT_EQ(text.rfind("as1-editor: the built-in default program is used instead: BasicProgram_AS1.as1_p", 0), 0u)
            << text;

        TZ_program program;
        program.INITIALIZE();
        EXPECT_TRUE(program.OK());
        EXPECT_EQ(*program.Data, DefaultProgram::builtInImage());
    }
}

// Only where the resources folder is part of the build.
#ifdef AS1_BASIC_PROGRAM_FILE
TEST(DefaultProgramImage, GeneratedResourceFileHoldsTheTable)
{
    // Binary mode and istreambuf_iterator read every byte as it is, with no newline translation or
    // whitespace skipping, so the size compares exactly with 1024.
    std::ifstream file(AS1_BASIC_PROGRAM_FILE, std::ios::binary);
    ASSERT_TRUE(file.good()) << AS1_BASIC_PROGRAM_FILE;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes, DefaultProgram::builtInImage());
}
#endif
