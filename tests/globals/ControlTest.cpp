// The global parameter control: knob frames and drags, switches, value
// boxes and the wheel.
#include "GlobalsTestFixture.h"

#include "base/Pref_Module.h"
#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"

namespace {

using ControlTest = GlobalsTest;

// Indexes into the control table for the coarse and fine tuning knobs.
constexpr std::int64_t kCoarse = 0;
constexpr std::int64_t kFine = 1;
// Slots in Pref_Module::Pref_Control: the wheel step and the knob drag mode.
constexpr std::size_t kWheelStep = 0;
constexpr std::size_t kKnobMode = 1;

// The NRPN values sent since the last clear, in order (data entry MSB and
// LSB joined).
std::vector<std::int64_t> sentValues(const MidiWorld& world)
{
    // Each message takes 12 bytes, with the data entry MSB at offset 8 and the LSB at offset 11. A
    // trailing part shorter than 12 bytes is dropped.
    const std::vector<std::uint8_t> bytes = world.sentBytes();
    std::vector<std::int64_t> values;
    for (std::size_t at = 0; at + 12 <= bytes.size(); at += 12)
        values.push_back(bytes[at + 8] * 128 + bytes[at + 11]);
    return values;
}

struct FrameCase {
    std::int64_t index;
    std::int64_t value;
    std::int64_t frame;
};

TEST_F(ControlTest, KnobFramesFollowTheTravelInSinglePrecision)
{
    // The coarse knob runs 0 to 24 and the fine knob 0 to 100, both over frames 0 to 60. For
    // example, coarse 18 gives 18 * 60 / 24 = 45. The arithmetic is single precision, so fine 48
    // lands on 29 while fine 3 lands on 1.
    const FrameCase cases[] = {
        { kCoarse, 5, 12 },
        { kCoarse, 18, 45 },
        { kCoarse, 23, 57 },
        { kCoarse, 12, 30 },
        { kCoarse, 24, 60 },
        { kCoarse, 1, 2 },
        { kFine, 3, 1 },
        { kFine, 20, 12 },
        { kFine, 75, 45 },
        { kFine, 97, 58 },
        { kFine, 48, 29 },
        { kFine, 99, 59 },
        { kFine, 1, 0 },
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.value));
        // Passing false keeps setValue from sending, which the empty sentHex at the end checks for
        // every case.
        control(c.index).setValue(c.value, false);
        EXPECT_EQ(control(c.index).KnobIndex, c.frame);
    }
    // Beyond the range: the knob stops at its end, the text tells the value.
    control(kCoarse).setValue(27, false);
    EXPECT_EQ(control(kCoarse).KnobIndex, 60);
    EXPECT_EQ(control(kCoarse).xValue, 24);
    EXPECT_EQ(control(kCoarse).xCaption, "15");
    EXPECT_EQ(sentHex(), "");
}

TEST_F(ControlTest, KnobOfNoRangeShowsFrameZeroAndTakesNoTurn)
{
    VirMainCont knob;
    // Min and Max are both 5, so there is no travel to map onto frames or to turn through.
    knob.InitializeMe(0, 77, "Flat", 0, 16, 64, 65, 5, 5, ControlKind::Knob, 0, 1025);
    knob.setValue(5, false);
    EXPECT_EQ(knob.KnobIndex, 0);
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kCircularMotion;
    ASSERT_TRUE(knob.MouseDown(32, 32));
    knob.MouseDrag(60, 44);
    knob.MouseDrag(10, 10);
    knob.MouseUp(10, 10);
    EXPECT_EQ(knob.xValue, 5);
    EXPECT_EQ(sentHex(), "");
}

struct TurnCase {
    std::int64_t x;
    std::int64_t y;
    std::int64_t value;
};

TEST_F(ControlTest, CircularDragTakesThePointersAngleAroundTheKnobCentre)
{
    // The centre is (32, 32). Straight left gives 4, straight up 12 and straight right 19. Points
    // on either side of the gap at the bottom give 0 or 24.
    const TurnCase cases[] = {
        { 10, 10, 8 },
        { 4, 40, 3 },
        { 40, 4, 13 },
        { 60, 44, 21 },
        { 25, 63, 0 },
        { 39, 63, 24 },
        { 32, 64, 0 },
        { 0, 32, 4 },
        { 32, 0, 12 },
        { 64, 32, 19 },
        { 44, 62, 24 },
        { 20, 62, 0 },
    };
    const VirMainCont& coarse = control(kCoarse);
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(coarse.KnobImg_Turn(c.x, c.y, 32), c.value);
    }
    // The centre itself has no angle, so no value comes back.
    EXPECT_EQ(coarse.KnobImg_Turn(32, 32, 32), std::nullopt);
}

TEST_F(ControlTest, CircularDragNeverJumpsAcrossTheGapAndIgnoresTheCentre)
{
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kCircularMotion;
    VirMainCont& coarse = control(kCoarse);
    coarse.setValue(20, false);
    ASSERT_TRUE(coarse.MouseDown(50, 50));
    // Only the first move to 24 and the final 13 reach the output. The move to 0 on the far side
    // of the gap, and the 3 and 8 that follow, send nothing. The centre is skipped.
    coarse.MouseDrag(39, 63); // 24, the top of the range
    coarse.MouseDrag(25, 63); // 0: across the gap
    coarse.MouseDrag(4, 40); // 3
    coarse.MouseDrag(10, 10); // 8
    coarse.MouseDrag(32, 32); // the centre
    coarse.MouseDrag(40, 4); // 13
    coarse.MouseUp(40, 4);
    EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { 24, 13 }));
    EXPECT_EQ(coarse.xValue, 13);
}

// A dump may move a knob between two drags: the next drag starts from the
// value shown, not from the value the knob last asked for.
TEST_F(ControlTest, CircularDragAfterADumpMovedTheKnobStartsFromTheShownValue)
{
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kCircularMotion;
    VirMainCont& coarse = control(kCoarse);
    coarse.setValue(20, false);
    ASSERT_TRUE(coarse.MouseDown(50, 50));
    coarse.MouseDrag(39, 63);
    coarse.MouseUp(39, 63);
    ASSERT_EQ(coarse.xValue, 24);
    // This stands in for a dump that moves the knob while no drag is running.
    coarse.setValue(3, false);
    clearSent();

    ASSERT_TRUE(coarse.MouseDown(50, 50));
    coarse.MouseDrag(10, 10);
    coarse.MouseUp(10, 10);
    // The new drag sends 8 straight away. Where the last drag ended (24) plays no part.
    EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { 8 }));
}

TEST_F(ControlTest, LinearDragsCountFromTheValueAtThePress)
{
    VirMainCont& coarse = control(kCoarse);
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kVerticalMotion;
    coarse.setValue(10, false);
    // The value at the press is 10. Each pixel upward adds one step, measured from the press
    // point.
    ASSERT_TRUE(coarse.MouseDown(30, 30));
    // A rise of 7 px gives 10 + 7 = 17.
    coarse.MouseDrag(30, 23);
    // A drop of 15 px gives -5, which is held at 0. The further drops stay at 0 and send nothing
    // more.
    coarse.MouseDrag(30, 45);
    coarse.MouseDrag(30, 50);
    coarse.MouseDrag(30, 60);
    coarse.MouseUp(30, 60);
    EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { 17, 0 }));

    clearSent();
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kVerticalAndHorizontalMotion;
    coarse.setValue(10, false);
    ASSERT_TRUE(coarse.MouseDown(30, 30));
    // In this mode, 6 px up and 5 px left net one step, so 10 becomes 11.
    coarse.MouseDrag(25, 24);
    coarse.MouseUp(25, 24);
    EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { 11 }));

    // A short range counts 15 pixels a step.
    clearSent();
    VirMainCont knob;
    // The range here is 0 to 10.
    knob.InitializeMe(0, 77, "Short", 0, 16, 64, 65, 0, 10, ControlKind::Knob, 0, 1025);
    Pref_Module::Pref_Control[kKnobMode] = VirMainCont::kVerticalMotion;
    ASSERT_TRUE(knob.MouseDown(30, 30));
    // A rise of 14 px is short of one step and sends nothing. The rise of 15 px at the next drag
    // sends 1.
    knob.MouseDrag(30, 16);
    knob.MouseDrag(30, 15);
    knob.MouseUp(30, 15);
    EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { 1 }));
}

TEST_F(ControlTest, SwitchActsOnAPressOnItsPictureAndWantsNoDrag)
{
    VirMainCont& screenSaver = control(14);
    // A press on the picture flips the switch to 1 at once. The false return means no drag
    // follows.
    EXPECT_FALSE(screenSaver.MouseDown(39, 10));
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 17 B0 06 00 B0 26 01");
    EXPECT_EQ(screenSaver.xValue, 1);
    clearSent();
    // Moving one pixel right puts the press off the picture, so nothing happens.
    EXPECT_FALSE(screenSaver.MouseDown(40, 10));
    EXPECT_EQ(sentHex(), "");
    EXPECT_EQ(screenSaver.xValue, 1);
}

struct WheelCase {
    std::int64_t step;
    std::int64_t start;
    std::int64_t delta;
    std::int64_t after;
    bool sends;
};

TEST_F(ControlTest, WheelStepsTheValueByThePreferenceAndNeverTakesTheWheel)
{
    // The new value is start + step * delta, and it is applied only inside the 0 to 1 range. For
    // example, -1 * -1 takes 0 to 1, while 1 * 1 would take 1 to 2 and is refused. A step or delta
    // of 0 leaves the value alone.
    const WheelCase cases[] = {
        { -1, 0, -1, 1, true }, // away from the user turns it on
        { -1, 0, 1, 0, false }, // toward the user: below the range
        { 1, 1, 1, 1, false },
        { 1, 1, -1, 0, true },
        { 1, 0, 0, 0, false },
        { 0, 1, -1, 1, false },
    };
    VirMainCont& local = control(10);
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.start) + " " + std::to_string(c.delta));
        Pref_Module::Pref_Control[kWheelStep] = c.step;
        local.setValue(c.start, false);
        clearSent();
        // The wheel always returns false here, whether or not the value moved.
        EXPECT_FALSE(local.MouseWheel(c.delta));
        EXPECT_EQ(local.xValue, c.after);
        EXPECT_EQ(!sentHex().empty(), c.sends);
    }
}

struct MenuCase {
    std::int64_t index;
    std::int64_t releaseX;
    std::int64_t releaseY;
    int listed; // texts in the pop-up; 0: no pop-up
};

TEST_F(ControlTest, ValueBoxOpensItsPopUpOnAReleaseInItsLabelStrip)
{
    const MenuCase cases[] = {
        { 12, 70, 10, 17 }, // "Alternate Tuning"
        { 18, 50, 25, 0 }, // "Seq. Jack Mode", released below the strip
        { 18, 150, 5, 4 }, // right of the box, in the strip's height
        { 18, 50, 17, 4 },
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " released at " + std::to_string(c.releaseY));
        VirMainCont& box = control(c.index);
        box.setValue(0, false);
        clearSent();
        // This scripts the prompt to choose the last listed text, so the box ends on listed - 1.
        if (c.listed > 0)
            prompts.expectPopUpMenuTree(c.listed - 1);
        const std::size_t shownBefore = prompts.shown().size();
        // The press at y = 5 lies in the label strip. The release point decides whether the pop-up
        // opens.
        ASSERT_TRUE(box.MouseDown(50, 5));
        box.MouseUp(c.releaseX, c.releaseY);
        if (c.listed == 0) {
            EXPECT_EQ(prompts.shown().size(), shownBefore);
            EXPECT_EQ(sentHex(), "");
            continue;
        }
        ASSERT_EQ(prompts.shown().size(), shownBefore + 1);
        EXPECT_EQ(prompts.shown().back().items.size(), c.listed);
        EXPECT_EQ(box.xValue, c.listed - 1);
        EXPECT_EQ(sentValues(*world), (std::vector<std::int64_t> { c.listed - 1 }));
    }
    // The first pop-up belongs to Alternate Tuning, and its fourth text matches format 17 value 3.
    EXPECT_EQ(prompts.shown().front().items.at(3), "Meantone");
    EXPECT_EQ(control(12).xCaption, "Arabian C");
    EXPECT_EQ(control(18).xCaption, "Gate+Trigger");
}

TEST_F(ControlTest, PressOutsideTheStripReleaseWithoutPressAndBadIndexesChangeNothing)
{
    VirMainCont& box = control(18);
    // A press at y = 18 is below the strip, so no press is held and the next release does nothing.
    EXPECT_FALSE(box.MouseDown(50, 18));
    box.MouseUp(50, 5);
    // A release on the knob with no press before it must not send or change anything.
    control(kCoarse).MouseUp(10, 10);
    openPage();
    const QImage before = page->BUFF();
    // Entry 101 is one past the last entry, and -1 is below the first. Neither may redraw the
    // page.
    page->Par_SetValue(101, 3);
    page->Par_SetValue(-1, 3);
    EXPECT_EQ(page->BUFF(), before);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(sentHex(), "");
}

} // namespace
