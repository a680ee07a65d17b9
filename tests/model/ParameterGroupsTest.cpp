/*
 * Checks the group tables filled by Load_DOZ_Parameters: each group's long name in GrpName and its
 * rectangle in GrpLEFT, GrpTOP, GrpWIDTH and GrpHEIGHT. The fixture reloads the parameters before
 * every test, so each test reads the tables as a fresh load leaves them.
 */
#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Vozavor_DI1_Module;

namespace {

class ParameterGroups : public ::testing::Test {
protected:
    void SetUp() override { Load_DOZ_Parameters(); }
};

} // namespace

TEST_F(ParameterGroups, LongNames)
{
    // There are thirty-one names, indexed by group number. Group 0 and groups 20 to 30 are
    // expected to be empty. The loop compares every index, so GrpName must hold at least 31
    // entries.
    const std::array<const char*, 31> expected = {
        "",
        "OSCILLATOR 1",
        "OSCILLATOR 2",
        "AMPLIFIER ENVELOPE",
        "MIXER",
        "DISTORT",
        "EFFECT 1",
        "LOW FREQUENCY OSCILLATORS",
        "AFTERTOUCH",
        "MODULATION",
        "HIGH PASS FILTER",
        "LOW PASS FILTER",
        "FILTER ENVELOPE",
        "EFFECT 2",
        "GLIDE",
        "MISCELLANEOUS",
        "SLIDER",
        "CLOCK",
        "SEQUENCER",
        "ARPEGGIATOR",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
    };
    for (std::size_t g = 0; g < expected.size(); ++g) {
        // The streamed group number names the failing index, because one loop checks all 31 names.
        EXPECT_EQ(GrpName[g], expected[g]) << "group " << g;
    }
}

TEST_F(ParameterGroups, RectanglesAsLaidOut)
{
    struct Rect {
        std::size_t group;
        std::int64_t left, top, width, height;
    };
    // Each entry gives a group's rectangle in pixels as left, top, width and height. Group 99 sits
    // outside the numbered run and holds the sequence length box.
    const std::vector<Rect> placed = {
        { 1, 0, 0, 480, 100 },
        { 2, 0, 100, 480, 100 },
        { 3, 0, 300, 680, 100 },
        { 4, 480, 0, 201, 200 }, // the only group two rows high
        { 5, -2000, 0, 0, 0 }, // no member, outside the page
        { 6, 0, 400, 349, 100 },
        { 7, 0, 500, 616, 100 },
        { 8, 680, 300, 432, 100 },
        { 9, 680, 200, 432, 100 },
        { 10, 681, 0, 432, 100 }, // one pixel further right than 8 and 9
        { 11, 681, 100, 432, 100 },
        { 12, 0, 200, 680, 100 },
        { 13, 349, 400, 277, 100 },
        { 14, 616, 500, 496, 100 },
        { 15, 866, 0, 260, 100 },
        { 16, 626, 400, 486, 100 },
        { 17, 280, 0, 240, 100 },
        { 18, 750, 0, 116, 100 },
        { 19, 520, 0, 230, 100 },
        { 99, 0, 2, 40, 22 },
    };
    // This array marks which indices the table above set, so the second loop checks only the
    // remaining groups. Every group number listed, 99 included, must be below kGroupRectCount, or
    // it would index past the end of seen.
    std::array<bool, kGroupRectCount> seen {};
    for (const Rect& r : placed) {
        SCOPED_TRACE(r.group);
        EXPECT_EQ(GrpLEFT[r.group], r.left);
        EXPECT_EQ(GrpTOP[r.group], r.top);
        EXPECT_EQ(GrpWIDTH[r.group], r.width);
        EXPECT_EQ(GrpHEIGHT[r.group], r.height);
        seen[r.group] = true;
    }
    // Every other group, 0, 20, 21 and 22 among them, keeps an all-zero rectangle.
    for (std::size_t g = 0; g < kGroupRectCount; ++g) {
        if (!seen[g]) {
            SCOPED_TRACE(g);
            EXPECT_EQ(GrpLEFT[g], 0);
            EXPECT_EQ(GrpTOP[g], 0);
            EXPECT_EQ(GrpWIDTH[g], 0);
            EXPECT_EQ(GrpHEIGHT[g], 0);
        }
    }
}
