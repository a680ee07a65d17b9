// The sequencer page on the real step members: layout, scrolling, the note
// grid's drawing and mouse edits, the ruler and the note list.
#include "SequencerPageFixture.h"

#include "controls/Group_Class.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"
#include "sequencer/NoteVelCntr.h"
#include "sequencer/SeqEditCon.h"
#include "sequencer/SqS_Ver_Control.h"
#include "widgets/HorScrollClass.h"

#include <QApplication>
#include <QMouseEvent>
#include <memory>

using Declaration_Module::EVL_EDIT;

namespace {

using SequencerPage = SequencerPageTest;

// Black at 63/255 over the colour, within the rounding of the blend.
bool shaded(QRgb seen, QRgb under)
{
    // A 63/255 black blend leaves 192/255 of each channel, and integer division truncates, hence
    // the tolerance of 1; red 0x42 = 66 expects 66 * 192 / 255 = 49.
    const auto near = [](int a, int b) { return std::abs(a - b * 192 / 255) <= 1; };
    return near(qRed(seen), qRed(under)) && near(qGreen(seen), qGreen(under)) && near(qBlue(seen), qBlue(under));
}

TEST_F(SequencerPage, TheLayoutFollowsThePageSize)
{
    struct Case {
        int width, height;
        QRect grid;
        int laneTop;
    };
    // Each lane below the grid hangs from laneTop, two pixels under the grid's bottom (44 + 410 +
    // 2 = 456, or 46 when the grid has no height); the caption rows follow at +129, +151 and +173,
    // one 127-pixel lane and then 20-pixel rows, each with a 2-pixel gap.
    const std::vector<Case> cases = {
        { 1100, 700, { 76, 44, 990, 410 }, 456 },
        { 1000, 600, { 76, 44, 900, 310 }, 356 },
        { 1100, 200, { 76, 44, 990, 0 }, 46 },
        { 40, 700, { 76, 44, 0, 410 }, 456 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        page->setBounds(0, 0, c.width, c.height);
        EXPECT_EQ(grid().geometry(), c.grid);
        const int gw = c.grid.width();
        const int gh = c.grid.height();
        EXPECT_EQ(page->SHC()->geometry(), QRect(76, 24, gw, 19));
        EXPECT_EQ(page->SVC()->geometry(), QRect(16, 44, 60, gh));
        EXPECT_EQ(page->SliderT()->geometry(), QRect(76 + gw + 4, 44, 16, gh));
        EXPECT_EQ(page->SqS_Vel()->geometry(), QRect(76, c.laneTop, gw, 127));
        EXPECT_EQ(page->NVC()->geometry(), QRect(16, c.laneTop, 60, 127));
        EXPECT_EQ(page->SqS_CapV()->geometry(), QRect(76, c.laneTop + 129, gw, 20));
        EXPECT_EQ(page->LabC_Vel()->y(), c.laneTop + 129);
        EXPECT_EQ(page->SqS_CapT()->geometry(), QRect(76, c.laneTop + 151, gw, 20));
        EXPECT_EQ(page->LabC_Tie()->y(), c.laneTop + 151);
        EXPECT_EQ(page->SqS_CapS()->geometry(), QRect(76, c.laneTop + 173, gw, 20));
        EXPECT_EQ(page->LabC_Slew()->y(), c.laneTop + 173);
        EXPECT_EQ(page->SliderL()->geometry(), QRect(76, c.laneTop + 195, gw, 16));
        // Fixed at every size.
        EXPECT_EQ(page->StaticText1()->geometry(), QRect(16, 3, 103, 15));
        EXPECT_EQ(page->GroupSeq(99)->pos(), QPoint(119, 4));
        EXPECT_EQ(page->lengthScroller()->geometry(), QRect(164, 4, 536, 15));
        EXPECT_EQ(page->SMC()->geometry(), QRect(16, 24, 60, 20));
    }
    page->setBounds(0, 0, 1100, 700);
    // With steps 30 px wide and rows 10 px high, 990 px show 33 of 64 steps (64 - 33 = 31) and 410
    // px show 41 of 128 notes (128 - 41 = 87).
    EXPECT_EQ(page->SliderL()->maximum(), 31);
    EXPECT_EQ(page->SliderT()->maximum(), 87);
}

TEST_F(SequencerPage, EverythingScrollsWithTheGrid)
{
    // The vertical slider moves both the grid and the note list, and the horizontal one moves the
    // grid, the ruler and every lane.
    page->SliderT()->setValue(35);
    EXPECT_EQ(grid().pTop, 35);
    EXPECT_EQ(page->SVC()->pTop, 35);
    page->SliderL()->setValue(21);
    for (const std::int64_t left : { grid().pLeft, page->SHC()->pLeft, page->SqS_Vel()->pLeft, page->SqS_CapV()->pLeft,
             page->SqS_CapS()->pLeft, page->SqS_CapT()->pLeft })
        EXPECT_EQ(left, 21);

    std::vector<std::string> events;
    // Each wrapper logs the callback and still passes it to the page's own handler, so the page
    // keeps working.
    grid().PositionChanged = [&](std::int64_t l, std::int64_t t) {
        events.push_back("position " + std::to_string(l) + " " + std::to_string(t));
        page->SqS_Surf_PositionChanged(l, t);
    };
    grid().SetMaxArea = [&](std::int64_t h, std::int64_t v) {
        events.push_back("area " + std::to_string(h) + " " + std::to_string(v));
        page->SqS_Surf_SetMaxArea(h, v);
    };
    // The request 70, -4 clamps to 31 and 0; the callback reports the raw request, and then the
    // area is reported again.
    grid().SetPosition(70, -4, true);
    EXPECT_EQ(grid().pLeft, 31);
    EXPECT_EQ(grid().pTop, 0);
    EXPECT_EQ(events, (std::vector<std::string> { "position 70 -4", "area 31 87" }));
    EXPECT_EQ(page->SliderT()->value(), 35) << "not set from -4";

    page->SliderT()->setValue(87);
    // The wheel moves the view by one row per notch; a turn toward the user at the bottom (87) is
    // clamped.
    page->SqS_Surf_WheelScroll(1);
    EXPECT_EQ(grid().pTop, 87) << "a turn toward the user at the bottom changes nothing";
    page->SqS_Surf_WheelScroll(-1);
    EXPECT_EQ(grid().pTop, 86);

    // The grid rounds down to whole 30-pixel columns and 10-pixel rows (845 -> 840, 333 -> 330),
    // and its position goes back to 0, 0.
    grid().ResizeMe(845, 333);
    EXPECT_EQ(grid().size(), QSize(840, 330));
    EXPECT_EQ(grid().pLeft, 0);
    EXPECT_EQ(grid().pTop, 0);
}

TEST_F(SequencerPage, TheGridDrawsNotesAsBarsInTheirRootsRowAndColour)
{
    // Byte 95 holds the last step's index, so step 25 lies past the length.
    at(95) = 20;
    note(2, 2, 100, 64);
    note(10, 12, 100, 37);
    note(15, 15, 90, 0); // a rest
    note(25, 25, 95, 50); // past the length
    // With top 20, row r holds note 127 - 20 - r, so note 100 is row 7 (y 70..79); step s covers x
    // 30s..30s+29. A bar fills x 30s+2..30s+28 and y 72..78, leaving the grid lines at x 60 and y
    // 70.
    grid().SetPosition(0, 20, true);

    for (int x = 62; x <= 88; ++x)
        for (int y = 72; y <= 78; ++y)
            ASSERT_EQ(pixel(x, y), 0xC0207Fu) << x << "," << y;
    EXPECT_EQ(pixel(61, 75), 0x68645Bu);
    EXPECT_EQ(pixel(89, 75), 0x68645Bu);
    EXPECT_EQ(pixel(70, 71), 0x68645Bu) << "white-key row";
    EXPECT_EQ(pixel(60, 75), 0x2D2B26u) << "grid line";
    EXPECT_EQ(pixel(70, 70), 0x2D2B26u) << "grid line";
    EXPECT_EQ(pixel(70, 105), 0x504C46u) << "row of note 97";
    for (int x = 302; x <= 388; ++x)
        EXPECT_EQ(pixel(x, 75), 0xA52EB5u) << x;
    EXPECT_EQ(pixel(301, 75), 0x68645Bu);
    EXPECT_EQ(pixel(389, 75), 0x68645Bu);
    // Step 15 spans x 450..479, and y 175 is row 17, note 90.
    EXPECT_EQ(pixel(465, 175), 0x504C46u) << "a rest keeps its column empty (the row of note 90)";
    EXPECT_EQ(pixel(765, 125), 0x68645Bu) << "steps beyond the length stay empty";
    EXPECT_EQ(pixel(765, 123), 0x68645Bu);
}

TEST_F(SequencerPage, APressCreatesANoteAndADragPitchesIt)
{
    at(95) = 20;
    // A velocity of 0 puts pitch 60 on step 26, past length 20, with no note.
    note(26, 26, 60, 0);
    grid().SetPosition(0, 30, true);
    clear();

    // x 790 is step 26 and y 255 is row 25 at top 30. The press moves the length to 26 (0x1A) and
    // sends it twice. It then creates the note with velocity byte 0xE4 (active flag plus 100),
    // which is NRPN 0x02 0x5A = 346 = velocity byte 218 + 128.
    press(790, 255);
    EXPECT_EQ(at(95), 26);
    EXPECT_EQ(seqRecords(), std::vector<std::string> { "10 26 0 Step 27 note insert" });
    std::vector<std::string> expected = nrpn("01", "2A", "00", "1A");
    const auto again = nrpn("01", "2A", "00", "1A");
    expected.push_back("request timer");
    expected.insert(expected.end(), again.begin(), again.end());
    expected.push_back("request timer");
    const auto create = nrpn("02", "5A", "01", "64");
    expected.insert(expected.end(), create.begin(), create.end());
    EXPECT_EQ(sentLines(), expected) << "the grid's length edit, then the scroller's";

    clear();
    // y 225 and y 228 both fall in row 22, note 127 - 30 - 22 = 75 (0x4B), so only the first move
    // sends. The NRPN number 0x02 0x1A = 282 is note byte 154 + 128.
    drag(790, 225);
    drag(795, 228);
    EXPECT_EQ(seqRecords(), (std::vector<std::string> { "10 26 0 Step 27 note insert", "2 26 60 Step 27 Note" }));
    EXPECT_EQ(sentLines(), nrpn("02", "1A", "00", "4B")) << "one NRPN per pitch change";
    release(795, 228);
    EXPECT_EQ(EVL_EDIT.get_Value_Note(26), 75);

    // Undo puts the pitch back through the grid.
    clear();
    DI1_Module::UNDO_SEQ.Undo();
    EXPECT_EQ(EVL_EDIT.get_Value_Note(26), 60);
    EXPECT_EQ(sentLines(), nrpn("02", "1A", "00", "3C"));
}

TEST_F(SequencerPage, TheTopRowsTakeNoNewNotesButStillLengthen)
{
    at(95) = 20;
    grid().SetPosition(0, 0, true);
    clear();
    // At top 0, y 25 is row 2, note 125, and x 100 is step 3, inside length 20.
    press(100, 25); // note 125, step 3
    EXPECT_EQ(at(kVelocity + 3), 0);
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
    EXPECT_TRUE(sentLines().empty());
    // This press adds no note up here, but it still moves the length to its step and sets that
    // step's active flag.
    press(700, 25); // step 23, past the length
    EXPECT_EQ(at(95), 23);
    EXPECT_EQ(at(kVelocity + 23), 0x80) << "active now, still no note";
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

TEST_F(SequencerPage, ASecondPressOnTheSamePixelDeletesTheNote)
{
    note(5, 5, 100, 90);
    note(20, 22, 80, 70);
    grid().SetPosition(0, 20, true);
    // Pixel 12 of step 5's column, on its bar.
    click(162, 75);
    click(162, 75);
    EXPECT_EQ(at(kVelocity + 5), 0x80);
    EXPECT_EQ(seqRecords(), std::vector<std::string> { "9 5 90 Step 6 note delete" });

    // A press at (0, 0) right after is a repeat of the remembered (0, 0).
    clear();
    click(0, 0);
    EXPECT_TRUE(sentLines().empty());

    // A press elsewhere in between makes the second an ordinary one.
    note(5, 5, 100, 90);
    click(162, 75);
    // The note survives because the click between them clears the remembered pixel, so the third
    // click is a first press.
    click(400, 300);
    click(162, 75);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(5), 90);

    // Three steps: a repeat on the first deletes nothing, on the last the
    // whole note at its root, ties kept. (The first press on the tied last
    // step gives that step a velocity of its own, as on any step without
    // one; the tie keeps it out of sight.)
    DI1_Module::UNDO_SEQ.Reset();
    // x 605 is step 20, the root, and x 665 is step 22, the tied last step; y 275 at top 20 is row
    // 27, note 80.
    click(605, 275);
    click(605, 275);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(20), 70);
    click(665, 275);
    click(665, 275);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(20), 0);
    EXPECT_TRUE(EVL_EDIT.is_Tie(21) && EVL_EDIT.is_Tie(22));
    EXPECT_EQ(seqRecords().back(), "9 20 70 Step 21 note delete");
}

TEST_F(SequencerPage, DraggingANotesRightEndSetsItsTies)
{
    struct Case {
        std::uint8_t length;
        int releaseX;
        std::int64_t lastTied;
        const char* firstSent;
        const char* lastSent;
    };
    const std::vector<Case> cases = {
        { 40, 27 * 30 + 5, 27, "15", "1B" },
        { 40, 22 * 30 + 5, 22, "15", "18" },
        { 25, 29 * 30 + 5, 25, "15", "19" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseX);
        emptySequence(c.length);
        note(20, 24, 90, 100);
        // Moves the length scroller to the same length as the byte.
        page->lengthScroller()->SetPosition(c.length);
        grid().SetPosition(0, 20, true);
        EXPECT_EQ(grid().FindEdgeOfNote(745, 175), 20);
        DI1_Module::UNDO_SEQ.Reset();
        clear();
        press(745, 175);
        release(c.releaseX, 175);
        for (std::int64_t s = 21; s <= 30; ++s)
            EXPECT_EQ(EVL_EDIT.is_Tie(s), s <= c.lastTied) << s;
        // The sends run over the note bytes of steps 21 (0x15) up to the further of the old and
        // new last step, so shortening to 22 still sends 23 and 24. sent[1] and sent[size - 3] are
        // the number LSBs of the first and last NRPN.
        std::vector<std::string> sent = sentLines();
        ASSERT_GE(sent.size(), 8u);
        EXPECT_EQ(sent[1], std::string("sent B0 62 ") + c.firstSent);
        EXPECT_EQ(sent[sent.size() - 3], std::string("sent B0 62 ") + c.lastSent);
        EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
    }
}

TEST_F(SequencerPage, TheResizeArrowShowsOnlyOverANotesRightEnd)
{
    at(95) = 40;
    note(20, 24, 90, 100);
    grid().SetPosition(0, 20, true);
    struct Case {
        int x, y;
        bool edge;
    };
    // Only x 741..749 in the last column counts, and only y on the bar (172..178), not its grid
    // line at 170 or the next row.
    for (const Case& c : std::vector<Case> { { 741, 175, true }, { 749, 172, true }, { 740, 175, false },
             { 745, 170, false }, { 745, 183, false }, { 715, 175, false }, { 625, 175, false } })
        EXPECT_EQ(grid().FindEdgeOfNote(c.x, c.y) >= 0, c.edge) << c.x << "," << c.y;
    grid().SetPosition(21, 20, true);
    // Scrolling 21 steps shifts the pixels by 21 * 30 = 630, leaving root step 20 out of view.
    EXPECT_LT(grid().FindEdgeOfNote(745 - 630, 175), 0) << "not with the first step out of view";
}

TEST_F(SequencerPage, CentringBringsTheFirstStepsPitchIntoTheUpperMiddle)
{
    struct Case {
        std::uint8_t pitch;
        std::int64_t top;
    };
    // Top 70 puts note 45 in row 127 - 70 - 45 = 12; for high pitches the top cannot go below 0.
    for (const Case& c : std::vector<Case> { { 45, 70 }, { 110, 0 }, { 125, 0 } }) {
        at(kNote) = c.pitch;
        grid().SetPosition(0, 0, false);
        grid().CenterIt();
        EXPECT_EQ(grid().pTop, c.top) << int(c.pitch);
    }
    at(kNote) = 45;
    grid().SetPosition(0, 0, false);
    grid().CenterIt();
    EXPECT_EQ(grid().First_Note_Pos(), 121);
}

TEST_F(SequencerPage, TheRulerShadesThePastAndTheListNamesTheCs)
{
    // With last step 9, step 10 begins at x 300, so pixels from 300 on are shaded; after scrolling
    // 3 steps the boundary moves to 210.
    at(95) = 9;
    const QImage ruler = page->SHC()->grab().toImage();
    EXPECT_EQ(ruler.pixel(299, 17) & 0xFFFFFF, 0x423E44u);
    EXPECT_TRUE(shaded(ruler.pixel(315, 17), 0x423E44)) << std::hex << ruler.pixel(315, 17);
    EXPECT_TRUE(shaded(ruler.pixel(300, 17), 0x2D2B26)) << std::hex << ruler.pixel(300, 17);
    page->SHC()->SetPosition(3, false);
    const QImage scrolled = page->SHC()->grab().toImage();
    EXPECT_EQ(scrolled.pixel(209, 17) & 0xFFFFFF, 0x423E44u);
    EXPECT_NE(scrolled.pixel(215, 17) & 0xFFFFFF, 0x423E44u);
    at(95) = 63;
    page->SHC()->SetPosition(0, false);
    const QImage full = page->SHC()->grab().toImage();
    EXPECT_EQ(full.pixel(full.width() - 5, 17) & 0xFFFFFF, 0x423E44u);

    // At top 40, y 45 is row 4 (note 83) and y 55 is row 5 (note 82).
    page->SVC()->SetPosition(40, false);
    const QImage list = page->SVC()->grab().toImage();
    EXPECT_EQ(list.width(), 60);
    for (int x = 2; x <= 30; ++x)
        EXPECT_EQ(list.pixel(x, 40) & 0xFFFFFF, 0xE9E9E9u) << x;
    EXPECT_EQ(list.pixel(45, 55) & 0xFFFFFF, 0x1E1C19u) << "black key of A#6, 27 px from the right";
    EXPECT_NE(list.pixel(45, 45) & 0xFFFFFF, 0x1E1C19u) << "white key of B6";
    EXPECT_EQ(list.pixel(32, 55) & 0xFFFFFF, 0x423E44u) << "left of the keys";
}

TEST_F(SequencerPage, TheRestToggleRemembersTheVelocity)
{
    note(4, 4, 60, 0x80 | 90);
    // The same call toggles the step to a rest and back, restoring the velocity it held (90); a
    // step that never had a velocity gets 100. No undo records are left.
    page->SqS_CapV_ValueChanged(4);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(4), 0);
    page->SqS_CapV_ValueChanged(4);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(4), 90);
    page->SqS_CapV_ValueChanged(9);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(9), 100);
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

} // namespace
