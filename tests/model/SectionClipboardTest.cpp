/*
 * Checks the sequencer, arpeggiator and filter section copies, each of which stores a copy of the
 * program in its own shared clipboard in Declaration_Module. The fixture loads the parameter table
 * before each test. A copy must hold the program's bytes as they were, and a second copy must
 * reuse the same clipboard object. No copy may fill another section's clipboard.
 */
#include "SectionTestPrograms.h"
#include "model/MissingObjectError.h"
#include "model/ParameterTable.h"
#include "model/SectionClipboards.h"
#include "model/TZ_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace SectionTestPrograms;

namespace {

class SectionClipboard : public ::testing::Test {
protected:
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

// Pairs a section's copy member function with the address of its clipboard pointer, so one loop
// can drive and inspect all three.
struct Kind {
    const char* name;
    void (TZ_program::*copy)() const;
    std::shared_ptr<TZ_program>* clipboard;
};

const std::vector<Kind> kKinds = {
    { "sequencer", &TZ_program::Copy_Sequencer_Data, &Declaration_Module::SEQ_COPY },
    { "arpeggiator", &TZ_program::Copy_Arp_Data, &Declaration_Module::ARP_COPY },
    { "filter", &TZ_program::Copy_Flt_Data, &Declaration_Module::FLT_COPY },
};

} // namespace

TEST_F(SectionClipboard, EachCopyKeepsItsOwnImageInTheSameClipboard)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (const Kind& each : kKinds) {
            // All three clipboards are emptied first, so a clipboard left set by an earlier kind
            // cannot pass the check at the end.
            each.clipboard->reset();
        }
        TZ_program a = programWith(patternImage(1));
        (a.*kind.copy)();
        ASSERT_TRUE(*kind.clipboard);
        const TZ_program* made = kind.clipboard->get();
        EXPECT_EQ((*kind.clipboard)->image(), patternImage(1));

        // A copy, not a reference: later edits of the program stay out.
        a.image()[130] ^= 0xFF;
        EXPECT_EQ((*kind.clipboard)->image(), patternImage(1));

        const TZ_program b = programWith(patternImage(2));
        (b.*kind.copy)();
        // The address is unchanged: a second copy overwrites the object already in the clipboard
        // instead of making a new one.
        EXPECT_EQ(kind.clipboard->get(), made);
        EXPECT_EQ((*kind.clipboard)->image(), patternImage(2));

        for (const Kind& other : kKinds) {
            if (other.clipboard != kind.clipboard) {
                EXPECT_FALSE(*other.clipboard) << other.name;
            }
        }
    }
}

TEST_F(SectionClipboard, CopyOfAProgramWithoutImageLeavesNoClipboard)
{
    for (const Kind& kind : kKinds) {
        const TZ_program noImage;
        // A program with no image raises, and the clipboard pointer must be empty afterwards.
        EXPECT_THROW((noImage.*kind.copy)(), MissingObjectError) << kind.name;
        EXPECT_FALSE(*kind.clipboard) << kind.name;
    }
}
