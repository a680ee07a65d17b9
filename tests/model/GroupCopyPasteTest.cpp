/*
 * Checks the group copy and paste of TZ_program. Copy_Group reads a group's member bytes in byte
 * order into one of the DI1_FunctionsModule buffers. Paste_Group writes a buffer back into another
 * program's bytes for a group. The buffers live at namespace level, so one copy serves every later
 * paste, and groups 6 and 13 share Copy_fx. Fun_SetGroup instead copies a group's bytes straight
 * from a source program, with no buffer, and is also checked with missing sources, missing images
 * and short images.
 */
#include "SectionTestPrograms.h"
#include "model/DI1_FunctionsModule.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

using namespace SectionTestPrograms;
namespace Buffers = DI1_FunctionsModule;

namespace {

class GroupCopyPaste : public ::testing::Test {
protected:
    // The parameter table is loaded before each test, whatever test ran earlier.
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

// Returns the inclusive list of byte indices in ascending order: range(7, 10) gives 7, 8, 9, 10,
// the form the expected differences take.
std::vector<std::size_t> range(std::size_t first, std::size_t last)
{
    std::vector<std::size_t> bytes(last - first + 1);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Writes each (byte, value) pair through image(), so a test can plant known values before copying.
void setBytes(TZ_program& program, const std::vector<std::pair<std::size_t, std::uint8_t>>& values)
{
    for (const auto& [byte, value] : values) {
        program.image()[byte] = value;
    }
}

} // namespace

TEST_F(GroupCopyPaste, CopiedGroupPastesIntoItsOwnBytesOnly)
{
    TZ_program a = programWith(patternImage(1));
    setBytes(a, { { 7, 90 }, { 8, 45 }, { 9, 0 }, { 10, 12 } });
    // Group 4 takes bytes 7 to 10 in byte order, so Copy_Mix becomes 90, 45, 0, 12.
    a.Copy_Group(4);
    EXPECT_EQ(Buffers::Copy_Mix, (Buffers::CopyBuffer { 90, 45, 0, 12 }));

    // One copy serves any number of pastes, into any program.
    for (const unsigned offset : { 3u, 9u }) {
        const TZ_program::Image before = patternImage(offset);
        TZ_program b = programWith(before);
        // The paste must change bytes 7..10 and no other byte, whatever pattern the target started
        // from.
        b.Paste_Group(4, false, false);
        EXPECT_EQ(differences(before, b.image()), range(7, 10));
        EXPECT_EQ(std::vector<std::uint8_t>(b.image().begin() + 7, b.image().begin() + 11),
            (std::vector<std::uint8_t> { 90, 45, 0, 12 }));
    }
    // Pasting does not consume the buffer: after two pastes it still holds the copied values.
    EXPECT_EQ(Buffers::Copy_Mix, (Buffers::CopyBuffer { 90, 45, 0, 12 }));
}

TEST_F(GroupCopyPaste, CopiesFillTheGroupsBufferInByteOrder)
{
    // Names a group, the buffer its copy must fill and the bytes whose values that buffer must
    // then hold, in the listed order.
    struct Case {
        std::int64_t group;
        const Buffers::CopyBuffer* buffer;
        std::vector<std::size_t> members;
    };
    const std::vector<Case> cases = {
        { 1, &Buffers::Copy_OSC1, { 0, 3, 5, 11, 18 } },
        { 2, &Buffers::Copy_OSC2, { 1, 2, 4, 6, 12, 13 } },
        { 3, &Buffers::Copy_VCA, { 31, 36, 38, 40, 42, 43 } },
        { 6, &Buffers::Copy_fx, { 44, 46, 48, 50, 52, 54, 56 } },
        { 7, &Buffers::Copy_LFO, { 59, 61, 62, 63, 64, 65, 66, 67, 68, 69 } },
        { 8, &Buffers::Copy_pres, range(70, 76) },
        { 9, &Buffers::Copy_Poly, range(77, 83) },
        { 10, &Buffers::Copy_FLT_HP, { 23, 24, 25, 26, 30 } },
        { 11, &Buffers::Copy_FLT_LP, { 19, 20, 21, 22, 29 } },
        { 12, &Buffers::Copy_FLT_EV, { 35, 37, 39, 41 } },
        { 13, &Buffers::Copy_fx, { 45, 49, 51, 53 } },
        { 14, &Buffers::Copy_GLID, { 14, 15, 16 } },
        { 15, &Buffers::Copy_MISC, { 17, 27, 86 } },
        { 16, &Buffers::Copy_Slider, range(97, 103) },
        { 19, &Buffers::Copy_ARP, { 89, 90, 91 } },
        // Groups without members empty their buffer.
        { 5, &Buffers::Copy_DIST, {} },
        { 18, &Buffers::Copy_SeqA, {} },
        { 25, &Buffers::Copy_ARPNOTE, {} },
    };
    // The program is const because Copy_Group only reads it and writes into the shared buffers.
    const TZ_program a = programWith(patternImage(11));
    for (const Case& c : cases) {
        // The expected buffer is checked right after each copy, because groups 6 and 13 both write
        // Copy_fx and a later copy replaces the earlier one.
        a.Copy_Group(c.group);
        Buffers::CopyBuffer expected;
        for (const std::size_t k : c.members) {
            expected.push_back(a.image()[k]);
        }
        EXPECT_EQ(*c.buffer, expected) << "group " << c.group;
    }
}

TEST_F(GroupCopyPaste, GroupsWithoutBufferKeepNothingAndChangeNothing)
{
    const auto allBuffers = [] {
        return std::vector<Buffers::CopyBuffer> { Buffers::Copy_OSC1, Buffers::Copy_OSC2, Buffers::Copy_VCA,
            Buffers::Copy_Mix, Buffers::Copy_DIST, Buffers::Copy_fx, Buffers::Copy_LFO, Buffers::Copy_pres,
            Buffers::Copy_Poly, Buffers::Copy_FLT_HP, Buffers::Copy_FLT_LP, Buffers::Copy_FLT_EV, Buffers::Copy_GLID,
            Buffers::Copy_MISC, Buffers::Copy_Slider, Buffers::Copy_SeqA, Buffers::Copy_ARP, Buffers::Copy_ARPNOTE };
    };
    const std::vector<Buffers::CopyBuffer> startUp = allBuffers();
    const TZ_program::Image image = patternImage(2);
    TZ_program program = programWith(image);
    // None of these groups has a copy buffer, although 17, 22, 99, 100 and 101 have member bytes
    // that Fun_SetGroup copies, so having members alone does not make a group copyable.
    for (const std::int64_t group : { 0, 17, 20, 22, 99, 100, 101 }) {
        program.Copy_Group(group);
        program.Paste_Group(group, false, false);
        // All 18 buffers must still equal their state from before the loop, and the image its
        // pattern, after each copy-paste pair.
        EXPECT_EQ(allBuffers(), startUp) << "group " << group;
        EXPECT_EQ(program.image(), image) << "group " << group;
    }
}

TEST_F(GroupCopyPaste, EffectGroupsShareOneBufferAndPastesStayInRange)
{
    // Effect 1 into effect 2: four values go, the fourth limited to 0..127.
    TZ_program a = programWith(patternImage(1));
    // Effect 1 copies seven bytes, 44 to 56. Only the first four reach effect 2's bytes 45, 49, 51
    // and 53, and the 200 at byte 50 arrives at byte 53 as 127.
    setBytes(a, { { 44, 2 }, { 46, 1 }, { 48, 100 }, { 50, 200 } });
    a.Copy_Group(6);
    const TZ_program::Image before = patternImage(4);
    TZ_program b = programWith(before);
    b.Paste_Group(13, false, false);
    EXPECT_EQ(differences(before, b.image()), (std::vector<std::size_t> { 45, 49, 51, 53 }));
    EXPECT_EQ(b.image()[45], 2);
    EXPECT_EQ(b.image()[49], 1);
    EXPECT_EQ(b.image()[51], 100);
    EXPECT_EQ(b.image()[53], 127);

    // Effect 2 into effect 1: four values fill the first four members, each
    // limited to its own range; the last three members keep theirs.
    TZ_program c = programWith(patternImage(6));
    setBytes(c, { { 45, 3 }, { 49, 80 }, { 51, 40 }, { 53, 7 } });
    c.Copy_Group(13);
    TZ_program d = programWith(before);
    // The 80 from byte 49 arrives at byte 46 as 1. The 40 and the 7 fit their bytes and arrive
    // unchanged.
    d.Paste_Group(6, false, false);
    EXPECT_EQ(d.image()[44], 3);
    EXPECT_EQ(d.image()[46], 1);
    EXPECT_EQ(d.image()[48], 40);
    EXPECT_EQ(d.image()[50], 7);
    for (const std::size_t kept : { 52, 54, 56 }) {
        EXPECT_EQ(d.image()[kept], before[kept]);
    }
    // Any changed byte outside the four pasted members fails the test.
    for (const std::size_t k : differences(before, d.image())) {
        EXPECT_TRUE(k == 44 || k == 46 || k == 48 || k == 50) << k;
    }
}

TEST_F(GroupCopyPaste, ArpeggiatorCopyFeedsTheArpeggiatorGroupPaste)
{
    TZ_program a = programWith(patternImage(1));
    setBytes(a, { { 89, 3 }, { 90, 2 }, { 91, 1 }, { 87, 120 }, { 92, 5 } });
    // Copy_Arpeg fills Copy_ARP with five values: bytes 89, 90 and 91, then 87 and 92.
    // Copy_Group(19) fills only the first three.
    a.Copy_Arpeg();
    EXPECT_EQ(Buffers::Copy_ARP, (Buffers::CopyBuffer { 3, 2, 1, 120, 5 }));

    const TZ_program::Image before = patternImage(8);
    TZ_program b = programWith(before);
    // The group 19 paste uses only the first three buffer values, so 87 and 92 keep their pattern
    // values.
    b.Paste_Group(19, false, false);
    EXPECT_EQ(differences(before, b.image()), (std::vector<std::size_t> { 89, 90, 91 }));
    EXPECT_EQ(b.image()[89], 3);
    EXPECT_EQ(b.image()[90], 2);
    EXPECT_EQ(b.image()[91], 1);
}

TEST_F(GroupCopyPaste, GroupFromAnotherProgramTakesExactlyItsBytesUnchanged)
{
    struct Case {
        std::int64_t group;
        std::vector<std::size_t> bytes;
    };
    const std::vector<Case> cases = {
        { 9, range(77, 83) },
        { 12, { 35, 37, 39, 41 } },
        { 17, { 87, 92 } },
        { 99, { 95 } },
        { 100, range(107, 126) },
        { 101, { 106 } },
        { 22, range(128, 319) },
        { 5, {} },
    };
    const TZ_program source = programWith(patternImage(2));
    // Each case starts from a fresh target, so the expected bytes are exactly those that differ
    // from the pattern. Group 5 has no members and changes nothing.
    for (const Case& c : cases) {
        const TZ_program::Image before = patternImage(1);
        TZ_program target = programWith(before);
        // The copy comes straight from the source program, so groups without a copy buffer, such
        // as 17, 22 and 99, can be taken this way.
        target.Fun_SetGroup(c.group, &source);
        EXPECT_EQ(differences(before, target.image()), c.bytes) << "group " << c.group;
        for (const std::size_t k : c.bytes) {
            EXPECT_EQ(target.image()[k], source.image()[k]) << "group " << c.group << " byte " << k;
        }
    }
}

TEST_F(GroupCopyPaste, GroupFromAMissingOrShortProgramChangesNothing)
{
    const TZ_program::Image before = patternImage(1);
    TZ_program target = programWith(before);

    // A group without members never looks at the source.
    EXPECT_NO_THROW(target.Fun_SetGroup(5, nullptr));
    // A group with members needs a source. A null source, a source without an image and a
    // too-short image each throw.
    EXPECT_THROW(target.Fun_SetGroup(9, nullptr), MissingObjectError);
    const TZ_program noImage;
    EXPECT_THROW(target.Fun_SetGroup(9, &noImage), MissingObjectError);
    // Bytes 77..83 would be read past the end of this one.
    const TZ_program truncated = programWith(patternImage(2, 7, 80));
    EXPECT_THROW(target.Fun_SetGroup(9, &truncated), std::out_of_range);
    // None of the failing calls left a partial write behind.
    EXPECT_EQ(target.image(), before);

    TZ_program empty;
    const TZ_program source = programWith(patternImage(2));
    // A target without an image raises MissingObjectError for both Fun_SetGroup and Paste_Group,
    // and is not given an image by either call.
    EXPECT_THROW(empty.Fun_SetGroup(9, &source), MissingObjectError);
    // Filling Copy_Poly first leaves the target's missing image as the only cause for the paste to
    // fail.
    source.Copy_Group(9);
    EXPECT_THROW(empty.Paste_Group(9, false, false), MissingObjectError);
    EXPECT_FALSE(empty.Data.has_value());
}
