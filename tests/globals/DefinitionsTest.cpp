// The global value texts and the global parameter definitions.
#include "GlobalsTestFixture.h"

#include "globals/GlobalValueTexts.h"
#include "globals/Global_Module.h"
#include "globals/PGlobals_Module.h"

namespace {

using DefinitionsTest = GlobalsTest;

struct TextCase {
    std::int64_t format;
    std::int64_t value;
    const char* text;
};

TEST(GlobalValueTexts, EachFormatGivesItsTextAndTheEmptyTextOutsideItsRows)
{
    // Format 1 shows value - 12, so 5 gives -7. Format 2 shows value - 50, so 37 gives -13. Format
    // 0 shows the plain number. Values past a format's last row give "". Formats 19, 20, 55 and 56
    // give "" at each value tried here.
    const TextCase cases[] = {
        { 1, 5, "-7" },
        { 1, 0, "-12" },
        { 1, 12, "0" },
        { 1, 24, "12" },
        { 2, 37, "-13" },
        { 2, 0, "-50" },
        { 2, 100, "50" },
        { 3, 0, "All Channels" },
        { 3, 9, "Channel 9" },
        { 3, 16, "Channel 16" },
        { 3, 17, "" },
        { 3, 20, "" },
        { 4, 3, "Slave Thru" },
        { 4, 5, "" },
        { 8, 0, "ON" },
        { 8, 1, "OFF" },
        { 8, 2, "" },
        { 11, 2, "Jump" },
        { 12, 3, "Gate+Trigger" },
        { 12, 4, "" },
        { 17, 3, "Meantone" },
        { 17, 9, "3-5 Latt A" },
        { 17, 16, "Arabian C" },
        { 17, 17, "" },
        { 45, 13, "Altered" },
        { 45, 21, "JP Miyakob" },
        { 45, 22, "" },
        { 46, 0, "1" },
        { 46, 9, "10" },
        { 46, 10, "" },
        { 19, 0, "" },
        { 19, 3, "" },
        { 55, 4, "" },
        { 56, 4, "" },
        { 20, 1, "" },
        { 0, 7, "7" },
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format) + ", value " + std::to_string(c.value));
        EXPECT_EQ(Global_Module::MainValDes(c.format, c.value), c.text);
    }
    // MasterScale gives "" below 0 and past its last row.
    for (const std::int64_t n : { -1, 17, 40 }) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Global_Module::MasterScale(n), "");
    }
    EXPECT_EQ(Global_Module::MasterScale(0), "Equal Temperam.");
}

// The value pop-up lists a format's texts from 0 up to the first empty one:
// every row must run from 0 without a gap to its last text.
TEST(GlobalValueTexts, EveryMenuFormatListsAsManyTextsAsItsParameterHasValues)
{
    // Each count is one more than the matching control's Max. For example, format 3 lists 17 texts
    // for the MIDI Channel range 0 to 16, and format 45 lists 22 for the Scale Mode range 0 to 21.
    const std::pair<std::int64_t, std::int64_t> formatsAndCounts[]
        = { { 3, 17 }, { 4, 5 }, { 5, 2 }, { 6, 3 }, { 7, 3 }, { 9, 2 }, { 10, 3 }, { 11, 3 }, { 12, 4 }, { 13, 2 },
              { 16, 2 }, { 17, 17 }, { 18, 2 }, { 45, 22 }, { 46, 10 } };
    for (const auto& [format, count] : formatsAndCounts) {
        SCOPED_TRACE(format);
        std::int64_t listed = 0;
        // Counting stops at the first empty text, so a gap inside a row would cut the count short.
        while (!Global_Module::MainValDes(format, listed).empty())
            ++listed;
        EXPECT_EQ(listed, count);
    }
}

TEST_F(DefinitionsTest, EveryEntryHoldsAControlAndFortySevenAreDescribed)
{
    std::vector<std::int64_t> described;
    // Entries 0 to 100 must all exist. Only those in the global group count as described.
    for (std::int64_t i = 0; i < 101; ++i) {
        ASSERT_NE(Global_Module::control(i), nullptr) << i;
        if (control(i).Group == PGlobals_Module::kGlobalGroup)
            described.push_back(i);
    }
    std::vector<std::int64_t> expected;
    // Indexes 0 to 47 skipping 16 give 47 entries. Entry 16 is the blank one, as the last
    // definition case shows.
    for (std::int64_t i = 0; i <= 47; ++i) {
        if (i != 16)
            expected.push_back(i);
    }
    EXPECT_EQ(described, expected);
    // Indexes outside 0 to 100 give a null pointer, not an entry.
    EXPECT_EQ(Global_Module::control(101), nullptr);
    EXPECT_EQ(Global_Module::control(-1), nullptr);
}

struct DefinitionCase {
    std::int64_t index;
    const char* caption;
    std::int64_t left, boxTop, width, height, max;
    ControlKind kind;
    std::int64_t format, nrpn, group;
};

TEST_F(DefinitionsTest, DescriptorsCarryTheirCaptionBoxRangeKindFormatAndNumber)
{
    // Each case expects group 77, and the test above treats the described entries as the global
    // group, so the two must agree. The DataOnly entries all share a 10 by 10 box at top -16.
    const DefinitionCase cases[] = {
        { 46, "Scale Mode", 790, 132, 100, 32, 21, ControlKind::ValueBox, 45, 1045, 77 },
        { 25, " PQ 6 Program ", 0, -16, 10, 10, 98, ControlKind::DataOnly, 56, 1055, 77 },
        { 38, " PQ 6 Bank ", 0, -16, 10, 10, 9, ControlKind::DataOnly, 55, 1068, 77 },
        { 32, " PQ 13 Program ", 0, -16, 10, 10, 98, ControlKind::DataOnly, 56, 1062, 77 },
        { 45, " PQ 13 Bank ", 0, -16, 10, 10, 9, ControlKind::DataOnly, 55, 1075, 77 },
        { 2, "MIDI Channel:", 330, 34, 100, 22, 16, ControlKind::ValueBox, 3, 1026, 77 },
        { 0, "Coarse", 30, 44, 64, 65, 24, ControlKind::Knob, 1, 1025, 77 },
        { 1, "Fine", 100, 44, 64, 65, 100, ControlKind::Knob, 2, 1024, 77 },
        { 47, "MIDI Seq/Arp Out", 250, 232, 150, 20, 1, ControlKind::Lamp, 8, 1046, 77 },
        { 12, "Alternate Tuning", 790, 166, 140, 32, 16, ControlKind::ValueBox, 17, 1044, 77 },
        { 16, "", 0, 0, 0, 0, 0, ControlKind::ValueBox, 0, 0, 0 },
    };
    for (const DefinitionCase& c : cases) {
        SCOPED_TRACE(c.index);
        const VirMainCont& d = control(c.index);
        EXPECT_EQ(d.Caption, c.caption);
        EXPECT_EQ(d.Left, c.left);
        EXPECT_EQ(d.Top, c.boxTop);
        EXPECT_EQ(d.Width, c.width);
        EXPECT_EQ(d.Height, c.height);
        // Min is 0 for every case, and each value starts at 0 before any dump or drag.
        EXPECT_EQ(d.Min, 0);
        EXPECT_EQ(d.Max, c.max);
        EXPECT_EQ(d.controlKind(), c.kind);
        EXPECT_EQ(d.Param, c.format);
        EXPECT_EQ(d.NRPN, c.nrpn);
        EXPECT_EQ(d.Group, c.group);
        EXPECT_EQ(d.xValue, 0);
    }
}

} // namespace
