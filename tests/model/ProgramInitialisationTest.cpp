/*
 * Tests TZ_program's reset and mode-switch methods against the default image. They check which
 * bytes each method may change, that every other byte stays as it was, and how each fails with no
 * image or with a short one. The SectionTestPrograms helpers supply the images and the index list
 * of differing bytes. The parameter table is loaded before each test.
 */
#include "SectionTestPrograms.h"
#include "model/DefaultProgram.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace SectionTestPrograms;

namespace {

// Byte 91 holds the arpeggiator ON/OFF, the only byte that TurnOn_Seq and TurnOn_Arp write.
constexpr std::size_t kArpOn = 91;

class ProgramInitialisation : public ::testing::Test {
protected:
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

} // namespace

// Initialize_Seq_OK copies the step bytes 128..319 and bytes 846 and 847 from the default image,
// leaving every other byte as it was. The test collects each wrong index, so a failure lists them
// all rather than stopping at the first.
TEST_F(ProgramInitialisation, SequenceResetTakesTheStepsAndTwoBytesFromTheDefault)
{
    const TZ_program::Image before = unlikeDefault();
    const TZ_program::Image& defaults = DefaultProgram::image();
    TZ_program program = programWith(before);

    program.Initialize_Seq_OK();

    std::vector<std::size_t> wrong;
    for (std::size_t k = 0; k < kImageSize; ++k) {
        const bool reset = (k >= 128 && k < 320) || k == 846 || k == 847;
        if (program.image()[k] != (reset ? defaults[k] : before[k])) {
            wrong.push_back(k);
        }
    }
    EXPECT_EQ(wrong, std::vector<std::size_t> {});
}

TEST_F(ProgramInitialisation, ShortSequenceResetChangesTwoBytesAndVoiceResetNone)
{
    const TZ_program::Image before = unlikeDefault();
    TZ_program program = programWith(before);

    // Initialize_Seq copies only bytes 846 and 847 from the default; the steps keep their values.
    program.Initialize_Seq();
    EXPECT_EQ(differences(before, program.image()), (std::vector<std::size_t> { 846, 847 }));
    EXPECT_EQ(program.image()[846], DefaultProgram::image()[846]);
    EXPECT_EQ(program.image()[847], DefaultProgram::image()[847]);

    const TZ_program::Image afterSequence = program.image();
    // Initialize_Voice changes no byte at all, so the image equals the one taken after the
    // sequence reset.
    program.Initialize_Voice();
    EXPECT_EQ(program.image(), afterSequence);
}

TEST_F(ProgramInitialisation, ModeSwitchesSetOnlyTheArpeggiatorByte)
{
    struct Case {
        void (TZ_program::*turnOn)();
        std::uint8_t from;
        std::uint8_t to;
    };
    // TurnOn_Seq sets byte 91 from 1 to 0 and TurnOn_Arp sets it from 0 to 1. A second call leaves
    // the same value, so each sets the byte rather than toggling it.
    for (const Case& c : { Case { &TZ_program::TurnOn_Seq, 1, 0 }, Case { &TZ_program::TurnOn_Arp, 0, 1 } }) {
        TZ_program::Image before = patternImage(5);
        before[kArpOn] = c.from;
        TZ_program program = programWith(before);

        // The instrument link is not connected here: a send would raise.
        (program.*c.turnOn)();
        EXPECT_EQ(differences(before, program.image()), (std::vector<std::size_t> { kArpOn }));
        EXPECT_EQ(program.image()[kArpOn], c.to);

        (program.*c.turnOn)();
        EXPECT_EQ(program.image()[kArpOn], c.to);
    }
}

// Without Data, each of the four methods throws MissingObjectError and leaves Data empty. With a
// short image, each throws std::out_of_range and leaves the image as it was, so no partial write
// survives. Only Initialize_Voice accepts a program with no image.
TEST_F(ProgramInitialisation, EveryResetButTheVoiceOneNeedsAWholeImage)
{
    const std::vector<std::function<void(TZ_program&)>> resets = {
        [](TZ_program& p) { p.Initialize_Seq_OK(); },
        [](TZ_program& p) { p.Initialize_Seq(); },
        [](TZ_program& p) { p.TurnOn_Seq(); },
        [](TZ_program& p) { p.TurnOn_Arp(); },
    };
    for (const auto& reset : resets) {
        TZ_program noImage;
        EXPECT_THROW(reset(noImage), MissingObjectError);
        EXPECT_FALSE(noImage.Data.has_value());

        const TZ_program::Image shortImage = patternImage(3, 7, 64);
        TZ_program truncated = programWith(shortImage);
        EXPECT_THROW(reset(truncated), std::out_of_range);
        EXPECT_EQ(truncated.image(), shortImage);
    }

    TZ_program noImage;
    EXPECT_NO_THROW(noImage.Initialize_Voice());
    EXPECT_FALSE(noImage.Data.has_value());
}
