// The slew and tie rows on the real page: what a click records, stores and
// sends, what the setters refuse, and what each cell shows.
#include "SequencerPageFixture.h"
#include "StripPictures.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"
#include "sequencer/SqS_CapSlew_control.h"
#include "sequencer/SqS_CapTie_control.h"
#include "sequencer/SqS_Velocity_Control.h"

#include <QScrollBar>

using Declaration_Module::EVL_EDIT;
using namespace StripPictures;

namespace {

// Fixture whose constructor fills the sequence before each test, then clears the records and sent
// lines so each test sees only its own clicks.
class FlagRows : public SequencerPageTest {
protected:
    FlagRows()
    {
        // L = 55, first step shown 31; notes on 44, 45 and 50, a rest on 47
        // and a note past L on 58.
        at(95) = 55;
        // Every note's velocity carries the 0x80 bit; a velocity byte of 0x80 alone is what the
        // tests below treat as a rest.
        note(44, 44, 60, 0x80 | 80);
        note(45, 45, 64, 0x80 | 20);
        note(50, 50, 67, 0x80 | 90);
        note(58, 58, 67, 0x80 | 90);
        // The slider sets pLeft to 31, which clickOn and column use to find a step's 30-pixel
        // column.
        page->SliderL()->setValue(31);
        EVL_EDIT.Update_Sequencer();
        clear();
    }

    SqS_CapSlew_control& slews() { return *page->SqS_CapS(); }
    SqS_CapTie_control& ties() { return *page->SqS_CapT(); }
    // Presses and releases 12 pixels into the step's column at y 8; step 50 with pLeft 31 gives x
    // = 19 * 30 + 12 = 582.
    static void clickOn(SqS_StepStrip& row, std::int64_t step)
    {
        const int x = static_cast<int>((step - row.pLeft) * 30 + 12);
        mouse(&row, QEvent::MouseButtonPress, x, 8, Qt::LeftButton);
        mouse(&row, QEvent::MouseButtonRelease, x, 8, Qt::NoButton);
    }
    // How much text a cell shows: "ON" inks far more than "-".
    static int ink(const SqS_StepStrip& row, std::int64_t step)
    {
        // x stops at 28 so the separator at x 29 is never counted as ink.
        const QImage c = column(row, step);
        int count = 0;
        for (int x = 0; x < 29; ++x)
            for (int y = 0; y < c.height(); ++y)
                count += rgb(c, x, y) != kBackground ? 1 : 0;
        return count;
    }
    // Threshold between the dash and "ON"; the first test asserts that a dash inks no more than
    // this.
    static constexpr int kDashInk = 20;
    static bool showsOn(const SqS_StepStrip& row, std::int64_t step) { return ink(row, step) > kDashInk; }
};

TEST_F(FlagRows, ASlewClickTogglesTheFlagOfANoteStep)
{
    ASSERT_GT(ink(slews(), 44), 0) << "'-' on a note";
    ASSERT_LE(ink(slews(), 44), kDashInk);
    clickOn(slews(), 50);
    // The record names the step one-based, so index 50 shows as Step 51, and holds 0, the flag
    // before the click.
    EXPECT_EQ(seqRecords(), (std::vector<std::string> { "7 50 0 Step 51 Slew" }));
    EXPECT_EQ(sentLines(), nrpn("03", "32", "00", "01"));
    EXPECT_EQ(at(kSlew + 50), 1);
    EXPECT_TRUE(showsOn(slews(), 50));

    // Cleared so that the second click's sends are checked alone.
    clear();
    clickOn(slews(), 50);
    EXPECT_EQ(sentLines(), nrpn("03", "32", "00", "00"));
    EXPECT_EQ(at(kSlew + 50), 0);
    EXPECT_FALSE(showsOn(slews(), 50));

    clear();
    const std::size_t records = DI1_Module::UNDO_SEQ.Records.size();
    // 47 is a rest and 58 lies past L = 55; neither row may take the click, so there is no send
    // and no undo record.
    for (const std::int64_t step : { 47, 58 }) {
        clickOn(slews(), step);
        clickOn(ties(), step);
    }
    EXPECT_TRUE(sentLines().empty()) << "a rest and a note past L";
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Records.size(), records);
}

TEST_F(FlagRows, ATieClickJoinsTheNoteToTheOneBeforeAndRedrawsTheChain)
{
    // Step 45 is a note right after the note on 44, so the tie is taken.
    clickOn(ties(), 45);
    EXPECT_EQ(seqRecords(), (std::vector<std::string> { "8 45 0 Step 46 Tie" }));
    EXPECT_EQ(at(kNote + 45), 0xC0);
    EXPECT_EQ(sentLines(), nrpn("02", "2D", "01", "40"));
    EXPECT_TRUE(showsOn(ties(), 45));
    // The lane draws 44..45 as one note at 44's velocity.
    EXPECT_TRUE(filled(column(*page->SqS_Vel(), 44), { 8, 47, 22, 80 }, kBar));
    // Top 47 is 127 - 80, so both bars stand at 44's velocity 80, not 45's 20; 44's bar starts at
    // x 8, 45's at x 0, and the chain ends at x 22.
    EXPECT_TRUE(filled(column(*page->SqS_Vel(), 45), { 0, 47, 22, 80 }, kBar));
    // As a tied step, 45 now shows nothing in the velocity row.
    EXPECT_TRUE(filled(column(*page->SqS_CapV(), 45), { 0, 0, 30, 20 }, kBackground));

    page->SliderL()->setValue(0);
    note(0, 0, 60, 0x80 | 80);
    EVL_EDIT.Update_Sequencer();
    clear();
    // With pLeft 0, step 0 is the first column; the tie is refused there but the slew is taken.
    clickOn(ties(), 0);
    clickOn(slews(), 0);
    EXPECT_EQ(EVL_EDIT.get_Value_Tie(0), 0) << "step 1 has nothing to tie to";
    EXPECT_EQ(EVL_EDIT.get_Value_Slew(0), 1);
}

TEST_F(FlagRows, TheSettersRefuseWhatIsOutOfRange)
{
    const QImage before = slews().picture();
    const auto image = EVL_EDIT.image();
    // Each call is refused: a slew of 3, step 64, step -1, a tie value of 2, and a value equal to
    // what is stored; the store image, the sends and the picture all stay the same.
    slews().Set_SlewValue(44, 3, true, true);
    slews().Set_SlewValue(64, 1, true, true);
    slews().Set_SlewValue(-1, 1, false, true);
    ties().Set_TieValue(70, 1, true, true);
    ties().Set_TieValue(44, 2, false, true);
    slews().Set_SlewValue(44, 0, true, true); // already 0
    EXPECT_EQ(EVL_EDIT.image(), image);
    EXPECT_TRUE(sentLines().empty());
    EXPECT_EQ(slews().picture(), before);

    // A received slew of 5 shows "ON"; the setter refuses it, so the whole
    // refresh leaves that cell as it was even when the step has changed.
    at(kSlew + 50) = 5;
    slews().PaintMe();
    EXPECT_TRUE(showsOn(slews(), 50));
    at(kVelocity + 50) = 0x80; // a rest now, not shown yet
    at(kSlew + 44) = 1;
    // Step 50 keeps "ON" because the refused 5 is never rewritten, while step 44, now 1, is
    // repainted as "ON".
    slews().Set_AllSlewValues(false);
    EXPECT_TRUE(showsOn(slews(), 50));
    EXPECT_TRUE(showsOn(slews(), 44)) << "the others are repainted";
    EXPECT_TRUE(sentLines().empty());
}

TEST_F(FlagRows, CellsWithinTheLengthHaveTheirSeparatorAndTheRestArePlain)
{
    for (SqS_StepStrip* row : std::initializer_list<SqS_StepStrip*> { &slews(), &ties() }) {
        // Walks from the first shown step 31 to the last step 63, so both sides of L = 55 are
        // covered.
        for (std::int64_t step = 31; step <= 63; ++step) {
            SCOPED_TRACE(step);
            const QImage c = column(*row, step);
            if (step <= 55) {
                EXPECT_TRUE(filled(c, { 29, 0, 1, 20 }, kLine));
                // Within L only the notes 44, 45 and 50 carry ink, the dash; the rest at 47 and
                // the empty steps show only the separator.
                EXPECT_EQ(ink(*row, step) > 0, step == 44 || step == 45 || step == 50);
            } else {
                // Past L even the note on 58 draws nothing, separator included.
                EXPECT_TRUE(filled(c, { 0, 0, 30, 20 }, kBackground));
            }
        }
    }
}

} // namespace
