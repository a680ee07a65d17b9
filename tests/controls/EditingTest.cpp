/*
 * Drives parameter controls through their mouse and wheel handlers. Each test checks the NRPN
 * changes an edit sends, what it stores in the edit buffer and what the control holds or shows.
 * knobAt first puts a parameter at a known value through the edit buffer, then fetches its
 * control. Tests clear the record before the gesture they examine. Pref_Control[1] picks the drag
 * mode and Pref_Control[0] the wheel direction; both are shared globals that tests write directly.
 */
#include "ControlTestFixture.h"

#include "base/Pref_Module.h"
#include "model/Declaration_Module.h"
#include "model/UndoClass.h"
#include "platform/widgets/WheelInput.h"

#include <QWheelEvent>

namespace {

using Editing = ControlTest;

constexpr std::int64_t kFine = 2; // 0..254 knob, 54 px, NRPN 6
constexpr std::int64_t kSyncTime = 56; // 0..11 knob, NRPN 124
constexpr std::int64_t kOscSync = 11; // lamp, NRPN 1
constexpr std::int64_t kKeyboardTracking = 21; // three-position switch, 65 px
constexpr std::int64_t kLowPassLed = 67; // single LED
constexpr std::int64_t kFx1Type = 44; // value box 70 px, 0..3

void setMode(std::int64_t mode)
{
    Pref_Module::Pref_Control[1] = mode;
}

// The knob at a value the program set, without anything sent.
ZubVirCont& knobAt(std::int64_t index, std::int64_t value)
{
    // Goes through the edit buffer, so the control's value changes without a mouse edit.
    Declaration_Module::EVL_EDIT.SetParamChange(index, value);
    return ControlTest::control(index);
}

int wheelSteps(int frameworkDelta)
{
    // Builds a vertical wheel event of the given angle delta, where 120 is one notch. WheelInput
    // reduces it to steps; only the vertical count is kept.
    const QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, frameworkDelta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    return WheelInput::steps(event).y();
}

} // namespace

TEST_F(Editing, CircularDragTurnsTheKnobToThePointersAngle)
{
    struct Case {
        int x;
        int y;
        int sent;
    };
    // The press at (27, 40) is below the centre (27, 27), and each drag sets the value from the
    // pointer's angle. Straight above the centre, (27, 5), gives 127, the middle of 0..254.
    const Case cases[]
        = { { 10, 10, 87 }, { 44, 10, 166 }, { 5, 27, 48 }, { 49, 27, 205 }, { 44, 44, 245 }, { 27, 5, 127 } };
    for (const Case& c : cases) {
        ZubVirCont& fine = knobAt(kFine, 100);
        clearSent();
        // The knob takes the press, which starts the drag.
        ASSERT_TRUE(fine.MouseDown(27, 40));
        fine.MouseDrag(c.x, c.y);
        EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, c.sent } })) << c.x << "," << c.y;
        EXPECT_EQ(fine.xValue, c.sent);
        fine.MouseUp(c.x, c.y);
        EXPECT_FALSE(fine.DragOn);
    }
}

TEST_F(Editing, CircularDragNeverJumpsAcrossTheGapAndIgnoresTheCentre)
{
    ZubVirCont& fine = knobAt(kFine, 100);
    fine.MouseDown(27, 40);
    fine.MouseDrag(20, 50); // the bottom gap, left of the centre
    fine.MouseDrag(34, 50); // right of it: not from 0 to 254 in one move
    fine.MouseDrag(27, 27); // the centre has no angle
    // Only the first move sends, reaching 0 at the gap's left side. The jump across the gap and
    // the move to the centre send nothing.
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 0 } }));

    clearSent();
    fine.MouseDrag(10, 10);
    fine.MouseDrag(44, 44);
    fine.MouseDrag(34, 50); // up to the end of the travel
    fine.MouseDrag(20, 50); // and on through the gap: it stays at the end
    fine.MouseDrag(5, 27);
    // Once the drag has run past 254 into the gap, the later move round to (5, 27) sends nothing
    // while this drag lasts.
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 87 }, { 6, 245 }, { 6, 254 } }));
    EXPECT_EQ(fine.xValue, 254);
}

TEST_F(Editing, AKnobSetByAProgramSinceItLastSentStillTurns)
{
    ZubVirCont& fine = knobAt(kFine, 100);
    fine.MouseDown(27, 40);
    fine.MouseDrag(34, 50);
    fine.MouseUp(34, 50);
    // chValue holds the last value the knob sent.
    ASSERT_EQ(fine.chValue, 254);

    // The program moves the buffer to 10 without the knob sending. The next drag still sends, even
    // though chValue was 254.
    knobAt(kFine, 10);
    clearSent();
    fine.MouseDown(27, 40);
    fine.MouseDrag(10, 10);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 87 } }));
}

TEST_F(Editing, LinearDragsCountFromThePressPoint)
{
    setMode(1);
    ZubVirCont& fine = knobAt(kFine, 100);
    // Each move counts from the press point, not from the last move, at one unit per pixel. Up 18
    // from y 30 gives 118, down 15 gives 85, and back to y 30 gives 100.
    fine.MouseDown(27, 30);
    fine.MouseDrag(27, 12);
    fine.MouseDrag(27, 45);
    fine.MouseDrag(40, 30); // sideways counts nothing in this mode
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 118 }, { 6, 85 }, { 6, 100 } }));

    // Short ranges take 15 pixels per unit.
    ZubVirCont& syncTime = knobAt(kSyncTime, 5);
    clearSent();
    syncTime.MouseDown(27, 40);
    // At 15 pixels per unit, the offset is truncated: 14 up is 0 units and sends nothing, 31 up is
    // 2 units (7), and 20 down is 1 unit (4).
    syncTime.MouseDrag(27, 26); // 14 up
    EXPECT_TRUE(sentNrpns().empty());
    syncTime.MouseDrag(27, 9); // 31 up
    syncTime.MouseDrag(27, 60); // 20 down
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 124, 7 }, { 124, 4 } }));

    setMode(2);
    knobAt(kFine, 100);
    clearSent();
    fine.MouseDown(20, 20);
    // Mode 2 counts both axes, right adding and down subtracting: 100 + 20 - 8 = 112.
    fine.MouseDrag(40, 28); // 8 down, 20 right
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 112 } }));

    // A drag without a press does nothing, nor does an unknown mode.
    fine.MouseUp(40, 28);
    // After the release there is no drag to continue. Mode 7 is no mode, so neither gesture below
    // sends.
    fine.MouseDrag(40, 0);
    setMode(7);
    fine.MouseDown(20, 20);
    fine.MouseDrag(20, 0);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 112 } }));
}

TEST_F(Editing, WheelStepsOnePerEventInThePreferredDirection)
{
    ZubVirCont& fine = knobAt(kFine, 200);
    // The wheel is never reported as taken. With direction 1, a step towards the user raises 200
    // to 201.
    EXPECT_FALSE(fine.MouseWheel(wheelSteps(-120))); // towards the user: down
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 201 } }));
    clearSent();
    fine.MouseWheel(wheelSteps(120));
    // 960 is eight notches, yet the knob moves one step per event.
    fine.MouseWheel(wheelSteps(960)); // one step, whatever the size
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 200 }, { 6, 199 } }));

    // Direction -1 reverses the wheel, so the step towards the user lowers 199 to 198. A zero step
    // sends nothing.
    Pref_Module::Pref_Control[0] = -1;
    clearSent();
    fine.MouseWheel(wheelSteps(-120));
    fine.MouseWheel(0);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 6, 198 } }));
}

TEST_F(Editing, WheelOnALampStepsWithinItsRange)
{
    ZubVirCont& lamp = knobAt(kOscSync, 0);
    // A lamp at 0 stepped up by the wheel is clamped and sends nothing.
    lamp.MouseWheel(wheelSteps(120)); // up: 0 - 1, clamped to 0
    EXPECT_TRUE(sentNrpns().empty());
    EXPECT_EQ(DI1_Module::UNDO_PAR.Records.size(), 1U); // only the undo record remains
    lamp.MouseWheel(wheelSteps(-120));
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 1, 1 } }));
    EXPECT_EQ(stored(kOscSync), 1);
}

TEST_F(Editing, ThreePositionSwitchTakesPressesLeftAndRightOfItsCentre)
{
    struct Case {
        int x;
        int from;
        int to; // -1: nothing sent
    };
    // The 65-pixel switch takes presses from 9 to 56. From 9 to 32 the press toggles 0 and 1 (2
    // goes to 1); from 33 to 56 it goes to 2 (2 goes to 0). Presses at 8 and 58 send nothing.
    const Case cases[] = { { 25, 0, 1 }, { 25, 1, 0 }, { 25, 2, 1 }, { 45, 0, 2 }, { 45, 1, 2 }, { 45, 2, 0 },
        { 8, 0, -1 }, { 58, 1, -1 }, { 9, 0, 1 }, { 32, 0, 1 }, { 33, 0, 2 }, { 56, 0, 2 } };
    for (const Case& c : cases) {
        ZubVirCont& sw = knobAt(kKeyboardTracking, c.from);
        clearSent();
        // The switch acts on the press but does not take it, so no drag starts.
        EXPECT_FALSE(sw.MouseDown(c.x, 5));
        if (c.to < 0) {
            EXPECT_TRUE(sentNrpns().empty()) << c.x << " from " << c.from;
        } else {
            EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 47, c.to } })) << c.x << " from " << c.from;
        }
    }
}

TEST_F(Editing, SwitchesSendOnThePressAndIgnoreTheRelease)
{
    // Each press toggles the lamp or LED between 0 and 1; the release in between does nothing.
    for (const std::int64_t index : { kOscSync, kLowPassLed }) {
        ZubVirCont& sw = knobAt(index, 0);
        clearSent();
        EXPECT_FALSE(sw.MouseDown(5, 5));
        EXPECT_EQ(stored(index), 1);
        sw.MouseUp(5, 5);
        EXPECT_FALSE(sw.MouseDown(5, 5));
        EXPECT_EQ(stored(index), 0);
        EXPECT_EQ(sentNrpns().size(), 2U) << index;
    }
}

TEST_F(Editing, LedStripsPickTheRowUnderThePress)
{
    struct Case {
        std::int64_t index;
        int x;
        int y;
        int value;
    };
    // The row is y divided by the row height, truncated: 33/17 gives 1, 34/17 gives 2, 37/18.5
    // gives 2. For 92, the rows are 78/5 = 15.6 high, and the right column adds 5: (80, 50) is row
    // 3, so the value is 8.
    const Case cases[] = {
        { 90, 10, 33, 1 }, // 70 x 51, three rows of 17
        { 90, 10, 34, 2 },
        { 90, 10, 50, 2 },
        { 15, 10, 36, 1 }, // 74 x 74, four rows of 18.5
        { 15, 10, 37, 2 },
        { 89, 10, 79, 4 }, // 80 x 80, five rows of 16
        { 62, 10, 0, 0 },
        { 92, 40, 20, 1 }, // 158 x 78, two columns of five
        { 92, 120, 60, 8 },
        { 92, 79, 50, 3 }, // the right column starts past the middle
        { 92, 80, 50, 8 },
        { 92, 150, 5, 5 },
    };
    for (const Case& c : cases) {
        // Starts from a value other than the expected one, so a press that set nothing would fail.
        ZubVirCont& strip = knobAt(c.index, c.value == 0 ? 1 : 0);
        EXPECT_FALSE(strip.MouseDown(c.x, c.y));
        EXPECT_EQ(stored(c.index), c.value) << c.index << " at " << c.x << "," << c.y;
        EXPECT_EQ(strip.xValue, c.value);
    }
}

TEST_F(Editing, ValueBoxOpensItsMenuOnAPressAndReleaseInItsBox)
{
    ZubVirCont& box = knobAt(kFx1Type, 0);
    // The scripted menu will answer with entry 2.
    prompts->expectPopUpMenuTree(2);
    // The press is taken but sends nothing; the menu opens on the release.
    EXPECT_TRUE(box.MouseDown(20, 10));
    EXPECT_TRUE(sentNrpns().empty());
    box.MouseUp(20, 10);
    EXPECT_EQ(prompts->shown().size(), 1U);
    EXPECT_EQ(stored(kFx1Type), 2);
    EXPECT_EQ(box.xValue, 2);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 119, 2 } }));
    EXPECT_TRUE(DI1_Module::UNDO_PAR.Records.empty());
    EXPECT_EQ(box.CallType, ZubVirCont::kCallValueMenu);

    // A release below the box, or a press below it, opens nothing.
    EXPECT_TRUE(box.MouseDown(20, 10));
    box.MouseUp(20, 20);
    EXPECT_FALSE(box.MouseDown(20, 20));
    box.MouseUp(20, 10);
    EXPECT_EQ(prompts->shown().size(), 1U);
}

TEST_F(Editing, TheValueMenuOffersTheRangeAndItsChoiceEntersTheImage)
{
    ZubVirCont& box = knobAt(kFx1Type, 0);
    // Entry 3 is the last of the four types listed below.
    prompts->expectPopUpMenuTree(3);
    box.MouseDown(20, 10);
    box.MouseUp(20, 10);
    ASSERT_EQ(prompts->shown().size(), 1U);
    EXPECT_EQ(prompts->shown()[0].items, (QStringList { "OFF", "BB DELAY", "DISTORT", "RING MOD" }));
    EXPECT_EQ(stored(kFx1Type), 3);
    EXPECT_EQ(box.xValue, 3);
    EXPECT_EQ(sentNrpns(), (std::vector<Nrpn> { { 119, 3 } }));

    // A dismissed menu changes nothing.
    clearSent();
    // -1 makes the scripted menu dismissed without a choice.
    prompts->expectPopUpMenuTree(-1);
    box.MouseDown(20, 10);
    box.MouseUp(20, 10);
    EXPECT_EQ(stored(kFx1Type), 3);
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(Editing, KnobPressesAreTakenAndMouseStateNeverChangesTheFace)
{
    ZubVirCont& fine = knobAt(kFine, 100);
    // Compared after enter, press, drag, release and exit: a press at the centre sets no angle, so
    // no value changes either.
    const QImage before = face(fine);
    fine.MouseEnter();
    EXPECT_TRUE(fine.MouseDown(27, 27));
    fine.MouseDrag(27, 27);
    fine.MouseUp(27, 27);
    fine.MouseExit();
    EXPECT_EQ(face(fine), before);
    EXPECT_TRUE(sentNrpns().empty());
}
