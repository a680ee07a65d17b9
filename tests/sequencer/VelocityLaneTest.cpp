// The velocity lane, the velocity row and the draw-mode box on the real
// page: geometry, the columns they draw, mouse edits and what those record
// and send.
#include "ScriptedPrompts.h"
#include "SequencerPageFixture.h"
#include "StripPictures.h"
#include "TestPictures.h"

#include "model/Declaration_Module.h"
#include "model/SequencerDescriptors.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"
#include "sequencer/SqS_CapVel_Control.h"
#include "sequencer/SqS_Mode_Control.h"
#include "sequencer/SqS_Velocity_Control.h"

#include <QScrollBar>

using Declaration_Module::EVL_EDIT;
using namespace StripPictures;

namespace {

// Fixture filling the sequence described below, scrolled so that pLeft is 10, with the setup's
// records and sends cleared before each test.
class LowerStrips : public SequencerPageTest {
protected:
    LowerStrips()
    {
        // L = 40; a one-step note on 12 and a rest on 13; a chain 30..33
        // whose tied steps store velocities of their own; a chain 38..42
        // running past L; a note past L on 45.
        at(95) = 40;
        note(12, 12, 60, 0x80 | 45);
        note(30, 33, 62, 0x80 | 90);
        // Gives steps 31, 32 and 33 the velocities 11, 12 and 13 (s - 20), so the tests can show
        // they are ignored: the chain draws at 90.
        for (std::size_t s = 31; s <= 33; ++s)
            at(kVelocity + s) = static_cast<std::uint8_t>(0x80 | (s - 20));
        note(38, 42, 64, 0x80 | 70);
        note(45, 45, 66, 0x80 | 50);
        page->SliderL()->setValue(10);
        EVL_EDIT.Update_Sequencer();
        clear();
    }

    SqS_Velocity_Control& lane() { return *page->SqS_Vel(); }
    SqS_CapVel_Control& velocities() { return *page->SqS_CapV(); }
    // Centre of a step's column at pLeft 10; step 12 gives (12 - 10) * 30 + 15 = 75.
    static int x(std::int64_t step) { return static_cast<int>((step - 10) * 30 + 15); }
    void laneMouse(QEvent::Type type, std::int64_t step, int y)
    {
        // A release carries no button, as Qt reports it; press and move carry the left button.
        mouse(&lane(), type, x(step), y, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    }
};

TEST(VelocityLaneGeometry, HeightsStepsAndScrolling)
{
    // Runs on a bare lane 900 wide and 127 high with no page, after resetting the store.
    EVL_EDIT.INITIALIZE();
    SqS_Velocity_Control lane;
    lane.resize(900, 127);
    // Height maps to velocity as 127 - y, clamped: y 27 gives 100, y 130 gives 0 and y -2 gives
    // 127.
    for (const auto& [y, velocity] : std::vector<std::pair<int, std::int64_t>> {
             { 0, 127 }, { 27, 100 }, { 50, 77 }, { 100, 27 }, { 126, 1 }, { 127, 0 }, { 130, 0 }, { -2, 127 } })
        EXPECT_EQ(lane.getValue(y), velocity) << "y " << y;
    lane.setLeft(5);
    // With pLeft 5 a column is left + x / 30 with C++ truncation toward zero, so x -29 still gives
    // 5 while -30 and -31 give 4.
    for (const auto& [x, step] : std::vector<std::pair<int, std::int64_t>> {
             { 59, 6 }, { 29, 5 }, { -29, 5 }, { -30, 4 }, { -31, 4 }, { 30, 6 } })
        EXPECT_EQ(lane.getCol(x), step) << "x " << x;

    // 900 pixels hold 30 columns of 30, and 64 - 30 leaves 34 as the furthest left step.
    EXPECT_EQ(lane.Max_HOR(), 34);
    std::vector<std::string> events;
    lane.PositionChanged = [&](std::int64_t n) { events.push_back("position " + std::to_string(n)); };
    lane.SetMaxArea = [&](std::int64_t n) { events.push_back("area " + std::to_string(n)); };
    // The request of 45 is clamped to 34; PositionChanged hears 45 before SetMaxArea hears 34.
    lane.SetPosition(45);
    EXPECT_EQ(lane.pLeft, 34);
    EXPECT_EQ(events, (std::vector<std::string> { "position 45", "area 34" }));
    lane.SetPosition(-8);
    EXPECT_EQ(lane.pLeft, 0);
}

TEST_F(LowerStrips, TheLaneDrawsEachNoteAsOneBarAcrossItsSteps)
{
    const QImage one = column(lane(), 12);
    EXPECT_TRUE(filled(one, { 29, 0, 1, 127 }, kLine));
    // A one-step bar runs from x 8 for 14 pixels and from y 82 down, 45 high since 127 - 45 = 82;
    // the background is checked on every side of it.
    EXPECT_TRUE(filled(one, { 8, 82, 14, 45 }, kBar));
    EXPECT_TRUE(filled(one, { 0, 0, 8, 127 }, kBackground));
    EXPECT_TRUE(filled(one, { 22, 0, 7, 127 }, kBackground));
    EXPECT_TRUE(filled(one, { 8, 0, 14, 82 }, kBackground));

    // Four bars 90 high at the first step's velocity; one line, at the end.
    const std::vector<std::pair<std::int64_t, QRect>> chain = { { 30, { 8, 37, 22, 90 } }, { 31, { 0, 37, 30, 90 } },
        { 32, { 0, 37, 30, 90 } }, { 33, { 0, 37, 22, 90 } } };
    // Only the first column starts at x 8 and only the last stops at x 22; the middle ones are
    // filled edge to edge with no separator inside the chain.
    for (const auto& [step, bar] : chain) {
        SCOPED_TRACE(step);
        const QImage c = column(lane(), step);
        EXPECT_TRUE(filled(c, bar, kBar));
        EXPECT_TRUE(filled(c, { 0, 0, 29, 37 }, kBackground));
    }
    EXPECT_TRUE(filled(column(lane(), 33), { 29, 0, 1, 37 }, kLine));
    EXPECT_TRUE(filled(column(lane(), 33), { 22, 37, 7, 90 }, kBackground));

    // The chain from 38 crosses L = 40, so column 40 is full width at 70 (top 57) and has no
    // closing line.
    EXPECT_TRUE(filled(column(lane(), 40), { 0, 57, 30, 70 }, kBar)) << "runs on past L: no line";
    EXPECT_TRUE(filled(column(lane(), 40), { 0, 0, 30, 57 }, kBackground));
    // 13 is a rest; 41 and 42 are past L and draw nothing although the chain covers them.
    for (const std::int64_t empty : { 13, 41, 42 })
        EXPECT_TRUE(filled(column(lane(), empty), { 0, 0, 30, 127 }, kBackground)) << empty;

    // The highlight covers the bar, the separator and the background of each selected column, the
    // rest at 13 included, and stops there.
    lane().SelectRange(12, 13);
    EXPECT_TRUE(highlighted(rgb(column(lane(), 12), 10, 100), kBar));
    EXPECT_TRUE(highlighted(rgb(column(lane(), 12), 29, 10), kLine));
    EXPECT_TRUE(highlighted(rgb(column(lane(), 12), 3, 3), kBackground));
    EXPECT_TRUE(highlighted(rgb(column(lane(), 13), 15, 60), kBackground)) << "a rest";
    EXPECT_EQ(rgb(column(lane(), 14), 15, 60), kBackground);
}

TEST_F(LowerStrips, APressEditsTheNotesFirstStepAndADragEveryStepItPasses)
{
    laneMouse(QEvent::MouseButtonPress, 32, 60);
    // The press on 32 lands inside the chain, so the edit goes to its first step 30; y 60 gives
    // 67, sent as 0x43.
    EXPECT_EQ(lane().CurStep, 30);
    // The record keeps the velocity before the edit, 90.
    EXPECT_EQ(seqRecords(), (std::vector<std::string> { "6 30 90 Step 31 Vel." }));
    EXPECT_EQ(sentLines(), nrpn("02", "5E", "01", "43"));
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(30), 67);
    EXPECT_TRUE(filled(column(lane(), 32), { 0, 60, 30, 67 }, kBar)) << "the tied columns follow";

    clear();
    // Each move edits the step it reaches; y 100 gives 27 (0x1B) on the rests 34, 35 and 36, one
    // record each on top of the press's.
    for (const std::int64_t step : { 34, 35, 36 })
        laneMouse(QEvent::MouseMove, step, 100);
    laneMouse(QEvent::MouseButtonRelease, 36, 100);
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Records.size(), 4u);
    std::vector<std::string> sends;
    for (const char* lsb : { "62", "63", "64" }) {
        const auto one = nrpn("02", lsb, "01", "1B");
        sends.insert(sends.end(), one.begin(), one.end());
    }
    EXPECT_EQ(sentLines(), sends) << "rests within L become notes of velocity 27, active flag kept";

    clear();
    // y 82 gives 45, the value already stored: the press still records, but nothing is sent.
    laneMouse(QEvent::MouseButtonPress, 12, 82);
    EXPECT_EQ(seqRecords().back(), "6 12 45 Step 13 Vel.") << "recorded at the height shown";
    EXPECT_TRUE(sentLines().empty());
    laneMouse(QEvent::MouseButtonRelease, 12, 82);

    clear();
    const std::size_t records = DI1_Module::UNDO_SEQ.Records.size();
    // Step 41 is past L = 40; neither the press nor the move to 42 is taken.
    laneMouse(QEvent::MouseButtonPress, 41, 10);
    laneMouse(QEvent::MouseMove, 42, 10);
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Records.size(), records) << "a press past L is not taken";
    EXPECT_TRUE(sentLines().empty());
}

TEST_F(LowerStrips, ADragFromTheLastStepOnSetsTheHiddenStepsPastIt)
{
    // Moves L to 36 so that 37 and 38, the start of the chain 38..42, lie past it.
    at(95) = 36;
    EVL_EDIT.Update_Sequencer();
    clear();
    // The press is on the last step, 36, a rest; y 27 gives 100.
    laneMouse(QEvent::MouseButtonPress, 36, 27);
    laneMouse(QEvent::MouseMove, 37, 27);
    laneMouse(QEvent::MouseMove, 38, 27);
    laneMouse(QEvent::MouseButtonRelease, 38, 27);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(37), 100);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(38), 100);
    // The records hold the old values: two rests at 0 and the chain's start at 70.
    EXPECT_EQ(seqRecords(),
        (std::vector<std::string> { "6 36 0 Step 37 Vel.", "6 37 0 Step 38 Vel.", "6 38 70 Step 39 Vel." }));
    // Twelve lines for the three edited steps, the two hidden ones included.
    EXPECT_EQ(sentLines().size(), 12u);
    // Though they were set, the hidden steps past L still draw nothing.
    for (const std::int64_t hidden : { 37, 38 })
        EXPECT_TRUE(filled(column(lane(), hidden), { 0, 0, 30, 127 }, kBackground)) << hidden;
}

TEST_F(LowerStrips, SetValueRefusesOutOfRangeAndReportsAroundTheStore)
{
    std::vector<std::string> events;
    // Logs the step, the value and what the store holds at each report, then forwards to the
    // page's own handler so the edit still goes through.
    lane().ValueChanged = [&](std::int64_t step, std::int64_t v) {
        events.push_back(
            std::to_string(step) + " " + std::to_string(v) + " stored " + std::to_string(EVL_EDIT.get_Value_Vel(step)));
        page->SqS_Vel_ValueChanged(step, v);
    };
    // All refused: velocities -1 and 128, steps -2 and 64, and 45, which step 12 already stores;
    // no report and no send.
    lane().Set_Value(7, -1, true, true);
    lane().Set_Value(-2, 50, true, true);
    lane().Set_Value(64, 10, true, true);
    lane().Set_Value(5, 128, true, true);
    lane().Set_Value(12, 45, true, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentLines().empty());

    at(kVelocity + 12) = 0x80 | 100; // stored without a refresh
    // The store already holds 100, so with both flags false the lane reports once and repaints
    // from it: top 27 = 127 - 100.
    lane().Set_Value(12, 100, false, false);
    EXPECT_EQ(events, (std::vector<std::string> { "12 100 stored 100" }));
    EXPECT_TRUE(filled(column(lane(), 12), { 8, 27, 14, 100 }, kBar)) << "repainted from the store";

    events.clear();
    lane().Set_Value(12, 20, true, true);
    // With both flags true the report comes once before the store, still 100, and once after it,
    // 20; 0x14 = 20 is sent.
    EXPECT_EQ(events, (std::vector<std::string> { "12 20 stored 100", "12 20 stored 20" }));
    EXPECT_EQ(sentLines(), nrpn("02", "4C", "01", "14"));
}

TEST_F(LowerStrips, TheRangeHighlightsWholeColumnsAndEqualEndsClearQuietly)
{
    // Reads the page-wide selection flags of all 64 steps.
    const auto selected = [] {
        std::vector<std::int64_t> steps;
        for (std::int64_t s = 0; s < 64; ++s)
            if (Seqen_Module::step_Selected.at(static_cast<std::size_t>(s)))
                steps.push_back(s);
        return steps;
    };
    lane().SelectRange(20, 23);
    EXPECT_EQ(selected(), (std::vector<std::int64_t> { 20, 21, 22, 23 }));
    EXPECT_TRUE(highlighted(rgb(column(lane(), 23), 5, 5), kBackground));
    // Equal ends clear the flags but leave the picture, so 23 still looks highlighted.
    lane().SelectRange(9, 9);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(highlighted(rgb(column(lane(), 23), 5, 5), kBackground)) << "not repainted";
    lane().SelectRange(20, 23);
    // Reversed ends also clear, and this time the columns are repainted.
    lane().SelectRange(23, 20);
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(rgb(column(lane(), 23), 5, 5), kBackground) << "repainted";
    lane().SelectRange(20, 21);
    lane().unSelectRange();
    EXPECT_EQ(rgb(column(lane(), 20), 5, 5), kBackground);
}

TEST_F(LowerStrips, TheVelocityRowShowsEachNotesVelocityOnceAndTogglesRests)
{
    const QImage one = column(velocities(), 12);
    EXPECT_TRUE(filled(one, { 29, 0, 1, 20 }, kLine));
    EXPECT_TRUE(hasColour(one, kText));
    const QRect text = inked(one);
    // The text's lowest ink lies on row 12 or 13, and its left and right margins within the
    // 30-pixel column differ by at most 2.
    EXPECT_GE(text.bottom(), 12) << "baseline 13";
    EXPECT_LE(text.bottom(), 13) << "baseline 13";
    EXPECT_LE(std::abs(text.left() - (30 - 1 - text.right())), 2) << "centred";

    EXPECT_TRUE(hasColour(column(velocities(), 30), kText));
    // The chain goes on past 30, so its column has no separator at x 29.
    EXPECT_NE(rgb(column(velocities(), 30), 29, 5), kLine);
    // Only a note's first step shows its velocity: the tied 31..33, the rest 13 and 41, 42 past L
    // show nothing.
    for (const std::int64_t empty : { 13, 31, 32, 33, 41, 42 })
        EXPECT_TRUE(filled(column(velocities(), empty), { 0, 0, 30, 20 }, kBackground)) << empty;

    std::vector<std::int64_t> clicked;
    velocities().ValueChanged = [&](std::int64_t step) { clicked.push_back(step); };
    // Each press is followed by a 40-pixel drag; only presses report, and 32 reports its chain's
    // first step 30.
    for (const std::int64_t step : { 32, 30, 41 }) {
        mouse(&velocities(), QEvent::MouseButtonPress, x(step), 5, Qt::LeftButton);
        mouse(&velocities(), QEvent::MouseMove, x(step) + 40, 5, Qt::LeftButton);
        mouse(&velocities(), QEvent::MouseButtonRelease, x(step) + 40, 5, Qt::NoButton);
    }
    EXPECT_EQ(clicked, (std::vector<std::int64_t> { 30, 30 })) << "past L nothing";
    EXPECT_TRUE(sentLines().empty());
}

TEST_F(LowerStrips, TheRestToggleFromTheRowShowsInLaneAndRow)
{
    // A press on 31 turns the whole note at 30 into a rest; TAG keeps 90 so that a second press
    // can restore it.
    mouse(&velocities(), QEvent::MouseButtonPress, x(31), 5, Qt::LeftButton);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(30), 0);
    EXPECT_EQ(velocities().TAG.at(30), 90);
    EXPECT_TRUE(filled(column(velocities(), 30), { 0, 0, 30, 20 }, kBackground));
    EXPECT_TRUE(filled(column(lane(), 30), { 0, 0, 30, 127 }, kBackground));
    // Pressing the first step restores 90, and the lane redraws the chain; the toggle leaves no
    // undo record.
    mouse(&velocities(), QEvent::MouseButtonPress, x(30), 5, Qt::LeftButton);
    EXPECT_EQ(EVL_EDIT.get_Value_Vel(30), 90);
    EXPECT_TRUE(filled(column(lane(), 31), { 0, 37, 30, 90 }, kBar));
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

TEST_F(LowerStrips, AChainTiedBackPastStepZeroHasNothingToShowOrEdit)
{
    // With pLeft 0, the clicks below at x 15, 45 and 75 fall on steps 0, 1 and 2.
    page->SliderL()->setValue(0);
    at(kNote + 0) |= 0x80;
    at(kVelocity + 0) = 0x80 | 50;
    tie(1, 2);
    at(kVelocity + 1) = 0x80 | 60;
    EVL_EDIT.Update_Sequencer();
    clear();
    for (const std::int64_t step : { 0, 1, 2 }) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(filled(column(lane(), step), { 0, 0, 30, 127 }, kBackground));
        EXPECT_TRUE(filled(column(velocities(), step), { 0, 0, 30, 20 }, kBackground));
    }
    // Through the page's own rest toggle: no step of the chain changes.
    for (const int x : { 15, 45, 75 }) {
        mouse(&velocities(), QEvent::MouseButtonPress, x, 5, Qt::LeftButton);
        mouse(&velocities(), QEvent::MouseButtonRelease, x, 5, Qt::NoButton);
    }
    mouse(&lane(), QEvent::MouseButtonPress, 45, 60, Qt::LeftButton);
    mouse(&lane(), QEvent::MouseMove, 75, 60, Qt::LeftButton);
    mouse(&lane(), QEvent::MouseButtonRelease, 75, 60, Qt::NoButton);
    EXPECT_EQ(at(kVelocity + 0), 0x80 | 50);
    EXPECT_EQ(at(kVelocity + 1), 0x80 | 60);
    EXPECT_EQ(at(kVelocity + 2), 0x80);
    // TAG stays all zero: no velocity was put aside for a rest toggle.
    EXPECT_EQ(velocities().TAG, (std::array<std::int64_t, 65> {}));
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
    EXPECT_TRUE(sentLines().empty());

    // In slider mode a drag edits the step its press took; a press on the
    // chain takes none, so the note pressed before stays as it was.
    lane().Seq_SelectPenMode(1);
    note(5, 5, 60, 0x80 | 40);
    EVL_EDIT.Update_Sequencer();
    // x 165 is step 5; this press is the last step taken before the press on the chain.
    mouse(&lane(), QEvent::MouseButtonPress, 165, 60, Qt::LeftButton);
    mouse(&lane(), QEvent::MouseButtonRelease, 165, 60, Qt::NoButton);
    const std::uint8_t pressedBefore = at(kVelocity + 5);
    const std::size_t records = DI1_Module::UNDO_SEQ.Records.size();
    clear();
    // x 45 and 46 both fall on step 1, inside the chain, and y 20 would give 107.
    mouse(&lane(), QEvent::MouseButtonPress, 45, 20, Qt::LeftButton);
    mouse(&lane(), QEvent::MouseMove, 46, 20, Qt::LeftButton);
    mouse(&lane(), QEvent::MouseButtonRelease, 46, 20, Qt::NoButton);
    EXPECT_EQ(at(kVelocity + 5), pressedBefore);
    EXPECT_EQ(DI1_Module::UNDO_SEQ.Records.size(), records);
    EXPECT_TRUE(sentLines().empty());
}

// The page's stored render shows the strips; here each of their colours is
// checked to be in use.
TEST_F(LowerStrips, TheStripsReadAsOneDarkPanel)
{
    at(kSlew + 30) = 1;
    // Shown first: the page's first layout brings everything back to step 1.
    page->show();
    page->SliderL()->setValue(10);
    EVL_EDIT.Update_Sequencer();
    lane().SelectRange(12, 14);
    // Spans from the lane's top to the slew row's bottom, in page coordinates, grabbed from the
    // shown page.
    const QRect strips(lane().x(), lane().y(), lane().width(), page->SqS_CapS()->geometry().bottom() - lane().y() + 1);
    const QImage picture = page->grab(strips).toImage();
    for (const QRgb colour : { kBackground, kLine, kBar, kText })
        EXPECT_TRUE(hasColour(picture, colour)) << std::hex << colour;
}

// A page hidden since it was made (as at start-up) paints its strips when
// they are first read or drawn: edits, a selection and a scroll made while
// it is hidden must all be in them, as a shown page paints them.
TEST_F(LowerStrips, StripsPaintedWhileHiddenMatchTheShownPage)
{
    // The four strips that paint step columns, named for the failure messages.
    const std::vector<std::pair<const char*, SqS_StepStrip*>> strips = { { "lane", &lane() },
        { "velocities", &velocities() }, { "ties", page->SqS_CapT() }, { "slews", page->SqS_CapS() } };
    // Each edit is made on a page that has never been shown: a lane press at 12, a slew click on
    // 30, a range and a scroll to 8.
    laneMouse(QEvent::MouseButtonPress, 12, 20);
    laneMouse(QEvent::MouseButtonRelease, 12, 20);
    mouse(page->SqS_CapS(), QEvent::MouseButtonPress, x(30), 8, Qt::LeftButton);
    mouse(page->SqS_CapS(), QEvent::MouseButtonRelease, x(30), 8, Qt::NoButton);
    lane().SelectRange(30, 32);
    page->SliderL()->setValue(8);
    ASSERT_FALSE(page->isVisible());
    std::vector<QImage> hidden;
    for (const auto& [name, strip] : strips)
        hidden.push_back(strip->picture().copy());
    ASSERT_EQ(at(kSlew + 30), 1) << "the slew click took";

    // Shown first: the page's first layout brings everything back to step 1.
    page->show();
    // Scrolled again after the first layout so that both pictures start at step 8.
    page->SliderL()->setValue(8);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        SqS_StepStrip& strip = *strips[i].second;
        // Forces a fresh paint before the pixel-for-pixel comparison.
        strip.PaintMe();
        EXPECT_EQ(strip.picture(), hidden[i]) << strips[i].first;
    }
}

// Remembers what each pop-up menu offered and which entry had the check.
class MenuLookingPrompts : public ScriptedPrompts {
public:
    std::vector<QString> checked;
    // Notes the text of each checked entry in the order offered, then answers as scripted.
    int popUpMenuTree(const std::vector<PopUpMenuEntry>& entries, QPoint at) override
    {
        for (const PopUpMenuEntry& e : entries)
            if (e.checked)
                checked.push_back(e.text);
        return ScriptedPrompts::popUpMenuTree(entries, at);
    }
};

TEST_F(SequencerPageTest, TheModeBoxOffersSliderAndPen)
{
    SqS_Mode_Control& box = *page->SMC();
    const auto shown = [&] {
        // Rendered onto white, so pixels the box leaves unpainted stay white and the last column
        // and row can be checked.
        QImage picture(box.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        box.render(&picture, {}, {}, QWidget::RenderFlags());
        return picture;
    };
    const QImage slider = shown();
    TestPictures::save(slider, QStringLiteral("sequencer-mode-box"), 4);
    EXPECT_TRUE(filled(slider, { 0, 0, 3, 19 }, 0x423E44));
    EXPECT_TRUE(filled(slider, { 59, 0, 1, 20 }, 0xFFFFFF)) << "last column unpainted";
    EXPECT_TRUE(filled(slider, { 0, 19, 60, 1 }, 0xFFFFFF)) << "last row unpainted";
    EXPECT_TRUE(hasColour(slider, 0xFF8040));
    QRect text;
    // Every pixel that differs from the fill 0x423E44, leaving out the unpainted last column and
    // row, counts as text; its box gives a left edge at x 4 or 5 and a bottom no lower than row
    // 12.
    for (int x = 0; x < 59; ++x)
        for (int y = 0; y < 19; ++y)
            if (rgb(slider, x, y) != 0x423E44)
                text |= QRect(x, y, 1, 1);
    EXPECT_GE(text.left(), 4);
    EXPECT_LE(text.left(), 5);
    EXPECT_LE(text.bottom(), 12);

    MenuLookingPrompts prompts;
    // The script answers the three menus in turn: 11, then -1, which dismisses, then 10.
    prompts.expectPopUpMenuTree(11).expectPopUpMenuTree(-1).expectPopUpMenuTree(10);
    std::vector<std::int64_t> reported;
    box.Draw_Mode_Change = [&](std::int64_t mode) { reported.push_back(mode); };
    mouse(&box, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    // After the answer 11, Draw_Mode is 0 and the box looks different.
    EXPECT_EQ(box.Draw_Mode, 0);
    const QImage pen = shown();
    EXPECT_NE(pen, slider) << "MODE : P";
    mouse(&box, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    EXPECT_EQ(shown(), pen) << "dismissed";
    mouse(&box, QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    EXPECT_EQ(shown(), slider);
    // Each menu marks the current mode: Slider at first, then Pen twice, since the dismissal
    // changed nothing.
    EXPECT_EQ(prompts.checked, (std::vector<QString> { "Slider", "Pen", "Pen" }));
    // The dismissal reports nothing; the two picks report 0 and then 1.
    EXPECT_EQ(reported, (std::vector<std::int64_t> { 0, 1 }));
    EXPECT_EQ(page->SqS_Vel()->Draw_Mode, 0) << "the choice goes nowhere";
    // The grid's mode ends at 1, the last value reported, while the lane's stays 0.
    EXPECT_EQ(grid().Draw_Mode, 1);
}

} // namespace
