/*
 * Drives the pad control with scripted presses, drags, clicks and wheel turns, and checks the NRPN
 * messages it sends and the values it stores. Positions map to a parameter's 0..Max through a
 * single-precision factor, across for X and upward for Y, and each axis's pair of slots is sent
 * only when its first slot's value changes, unless that slot is empty. A timed mode holds drags
 * back and sends the latest position on each tick of a one-shot timer driven by a test clock. The
 * slot and preset buttons are assigned through pop-up menus at the screen cursor and stepped by
 * the wheel, and none of that sends MIDI.
 */
#include "performance/PadControl.h"
#include "PadTestFixture.h"
#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "generators/engine/GeneratParClass.h"
#include "midi/EditorChannel.h"
#include "model/ParameterTable.h"
#include "performance/PadPresetClass.h"
#include "shell/OneShotTimer.h"
#include "shell/TestSeams.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

namespace {

using Nrpns = std::vector<PadTest::Nrpn>;

// NRPN numbers of bytes 7, 8, 9 (oscillator 1 level, 2 level, 1 sub).
constexpr int kOsc1Level = 2;
constexpr int kOsc2Level = 7;
constexpr int kOsc1Sub = 27;

// The pad's value for a parameter of Max 127 at a position.
int scaled127(int position)
{
    // 127 / 170 rounded to a float first, as the pad does; position 40 gives 29.88, cut to 29, and
    // 60 gives 44.
    const auto factor = static_cast<float>(127 / 170.0);
    return static_cast<int>(static_cast<float>(position * static_cast<double>(factor)));
}

// The shared pad fixture supplies the pad, the MIDI record, prompts and the clock.
class PadControlTest : public PadTest { };

TEST_F(PadControlTest, TheFirstSlotOfAnAxisDecidesWhenItsPairIsSent)
{
    // Channel 0 makes every controller status byte 0xB0.
    Key_Piano_Module::MIDI_CH = 0;
    pad->Set_Preset(2); // Oscillator Mix: bytes 7 and 8 across, 9 up
    for (std::int64_t byte : { 7, 8, 9 }) {
        ASSERT_EQ(Vozavor_DI1_Module::ParV[byte]->Max, 127);
    }

    // A press only records where the drag starts.
    pressPad({ 40, 130 });
    EXPECT_TRUE(world.sentBytes().empty()) << "a press alone sends nothing";

    dragPad({ 40, 130 });
    // x = 40 and y = 130 (40 up from the bottom) both give 29 on a Max of 127, so all three bytes
    // go out.
    EXPECT_EQ(sentNrpns(), (Nrpns { { kOsc1Level, 29 }, { kOsc2Level, 29 }, { kOsc1Sub, 29 } }));
    const std::vector<std::uint8_t> sentBytes = world.sentBytes();
    const std::vector<std::uint8_t> first(sentBytes.begin(), sentBytes.begin() + 12);
    // The first NRPN in full: parameter number 0/2 through controllers 0x63 and 0x62, then data
    // entry 0x06 and 0x26 carrying 0 and 29 (0x1D).
    EXPECT_EQ(
        first, (std::vector<std::uint8_t> { 0xB0, 0x63, 0x00, 0xB0, 0x62, 0x02, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x1D }));
    EXPECT_EQ(stored(7), 29);
    EXPECT_EQ(stored(9), 29);

    struct Step {
        QPoint to;
        Nrpns expected;
    };
    // x = 41 gives 30 and sends the X pair; y = 129 then moves only Y, which has no second slot,
    // and a repeat of a point sends nothing.
    const std::vector<Step> steps = {
        { { 41, 130 }, { { kOsc1Level, 30 }, { kOsc2Level, 30 } } },
        { { 41, 129 }, { { kOsc1Sub, 30 } } },
        { { 41, 129 }, {} },
        // Beyond the edges the position holds at (170, 0): the tops once.
        { { 300, -50 }, { { kOsc1Level, 127 }, { kOsc2Level, 127 }, { kOsc1Sub, 127 } } },
        { { 400, -90 }, {} },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.to.x() << ", " << step.to.y());
        world.clearRecord();
        dragPad(step.to);
        EXPECT_EQ(sentNrpns(), step.expected);
    }
    // The held position, clamped to the pad's 170 by 170 square.
    EXPECT_EQ(pad->Pad_X, 170);
    EXPECT_EQ(pad->Pad_Y, 0);
}

// The pad keeps its 0..Max mapping in single precision; the control clamps
// at its range.
TEST_F(PadControlTest, ValuesFollowEachParametersRangeAndTheControlClampsThem)
{
    pad->Set_Preset(2);
    ZubVirCont& osc1 = *ParameterControls::controlAt(7);
    ZubVirCont& osc2 = *ParameterControls::controlAt(8);
    // Raising the control's Max changes the factor to 229 / 170, and 170 times that
    // single-precision factor falls just short of 229.
    osc1.Max = 229;
    osc2.Min = 10;
    pressPad({ 0, 170 });
    dragPad({ 170, 170 });
    EXPECT_EQ(stored(7), 228) << "single precision gives one less at the right edge";
    EXPECT_EQ(stored(8), 127);
    for (int x : { 85, 3, 0 }) {
        dragPad({ x, 170 });
        // At x = 3 the raw value would be 2, but the control holds byte 8 at its raised minimum of
        // 10.
        EXPECT_GE(stored(8), 10) << x;
    }
    EXPECT_EQ(stored(8), 10);
    EXPECT_EQ(stored(7), 0);
}

TEST_F(PadControlTest, WithTheFirstSlotEmptyTheSecondIsSentAtEveryStep)
{
    pad->Set_Preset(2);
    pad->Set_PadX_A(PadPresetClass::kNoParameter);
    pad->Set_PadY_A(PadPresetClass::kNoParameter);
    pressPad({ 0, 170 });
    Nrpns expected;
    // With both first slots empty nothing gates the second slots, so each of the six steps sends
    // B-X; the values are 0, 1, 2, 2, 3, 4.
    for (int x = 1; x <= 6; ++x) {
        dragPad({ x, 170 });
        // Byte 8 at x: 127 / 170 steps, so most steps repeat a value.
        expected.emplace_back(kOsc2Level, scaled127(x));
    }
    EXPECT_EQ(sentNrpns(), expected);
}

TEST_F(PadControlTest, TimedResetSendsTheLastPositionAtEachTickOnly)
{
    pad->Set_Preset(2);
    ASSERT_FALSE(pad->ResetB().Value) << "off on the macOS back end";
    // Turns on timed sending, which routes drags through the timer.
    click(pad->ResetB());
    ASSERT_TRUE(pad->ResetB().Value);
    pressPad({ 0, 170 });

    // 30 drags over 250 ms, x rising by 5 each; the ticks at 100, 200 and
    // 300 ms each send the last position before them.
    std::vector<std::pair<std::int64_t, Nrpns>> ticks;
    // How many of the 30 drags have happened; drag k+1 comes at millisecond k * 250 / 29 in
    // integer steps, so the last is at 250.
    int dragged = 0;
    for (std::int64_t now = 0; now <= 600; ++now) {
        clock.set(now);
        world.clearRecord();
        // Fires any timer whose due time the clock has reached, before the drag of the same
        // millisecond.
        OneShotTimer::fireDue();
        if (!world.sentBytes().empty())
            ticks.emplace_back(now, sentNrpns());
        if (dragged < 30 && now == dragged * 250 / 29) {
            ++dragged;
            world.clearRecord();
            dragPad({ dragged * 5, 170 });
            EXPECT_TRUE(world.sentBytes().empty()) << "a timed drag sends nothing at once";
            // The timer stays due at the next whole hundred milliseconds, whatever the time of the
            // drag.
            EXPECT_EQ(pad->TimePar().dueAt(), std::optional<std::int64_t>(100 * (now / 100 + 1)))
                << "a drag never restarts the running timer";
        }
    }
    const auto at = scaled127;
    // Drags 1..12 happen before 100 ms (the 12th at 86), 24 by 200 ms.
    const std::vector<std::pair<std::int64_t, Nrpns>> expected = {
        { 100, { { kOsc1Level, at(60) }, { kOsc2Level, at(60) } } },
        { 200, { { kOsc1Level, at(120) }, { kOsc2Level, at(120) } } },
        { 300, { { kOsc1Level, at(150) }, { kOsc2Level, at(150) } } },
    };
    // Later ticks, if any, send nothing, since no drag follows the one at 250 ms.
    EXPECT_EQ(ticks, expected);

    // Off again: drags send at once and the timer keeps running.
    click(pad->ResetB());
    ASSERT_FALSE(pad->ResetB().Value);
    // Turning timed sending off does not stop the timer, but the drag below is sent at once.
    EXPECT_TRUE(pad->TimePar().isActive());
    world.clearRecord();
    dragPad({ 10, 170 });
    EXPECT_EQ(sentNrpns(), (Nrpns { { kOsc1Level, at(10) }, { kOsc2Level, at(10) } }));
}

TEST_F(PadControlTest, SlotsAreAssignedFromTheGroupedMenuAndStepByTheWheel)
{
    const QPoint mouse(321, 123);
    // The menu must open at the position this returns, not at the button.
    TestSeams::screenCursor = [mouse] { return mouse; };
    ZubBut& slot = pad->Pad_X_assign_A();
    ASSERT_EQ(slot.Caption, "Osc 1 Pulse Width");

    // Scripts the menu to return tag 30 as if picked.
    prompts->expectPopUpMenuTree(30);
    click(slot);
    ASSERT_EQ(prompts->shown().size(), 1u);
    const QStringList& items = prompts->shown()[0].items;
    ASSERT_FALSE(items.isEmpty());
    // NONE heads the menu, and section headers are listed among the parameters, while slider and
    // name-character parameters are left out.
    EXPECT_EQ(items.front(), "NONE");
    EXPECT_EQ(prompts->shown()[0].position, mouse);
    for (const char* section : { "OSCILLATOR 1", "MIXER", "ARPEGGIATOR", "Low Pass Cutoff", "Arp On/Off" })
        EXPECT_TRUE(items.contains(section)) << section;
    for (const char* notOffered : { "SLIDER OSC 1 Freq.", "Name Char 1" })
        EXPECT_FALSE(items.contains(notOffered)) << notOffered;
    EXPECT_EQ(slot.Caption, "Low Pass Cutoff");
    EXPECT_EQ(pad->PadPC().get_Pad_XA(), 30);
    // The slot keeps the menu tag (row 30) and resolves it to program byte 19.
    EXPECT_EQ(pad->PadPC().Par_Pad_XA(), 19);

    prompts->expectPopUpMenuTree(-1);
    click(slot);
    EXPECT_EQ(slot.Caption, "Low Pass Cutoff") << "a dismissed menu keeps the slot";

    // Picking NONE stores -1 as the program byte.
    prompts->expectPopUpMenuTree(GeneratParClass::kNoneStandInTag);
    click(pad->Pad_Y_assign_B());
    EXPECT_EQ(pad->Pad_Y_assign_B().Caption, "NONE");
    EXPECT_EQ(pad->PadPC().Par_Pad_YB(), -1);

    struct Step {
        std::int64_t from;
        int notches;
        bool sideways;
        std::int64_t to;
        const char* caption;
    };
    // One wheel notch moves one row, held between -1 (NONE) and 80; a sideways turn changes
    // nothing, and a row above 80 steps down to 80.
    const std::vector<Step> steps = {
        { 0, -1, false, -1, "NONE" },
        { -1, -1, false, -1, "NONE" },
        { 80, 1, false, 80, "Arp On/Off" },
        { 79, 1, false, 80, "Arp On/Off" },
        { 30, 1, false, 31, "Low Pass  Resonance" },
        { 30, 0, true, 30, "Low Pass Cutoff" },
        // A row from a record, beyond the menu, steps back into it.
        { 10000, 1, false, 80, "Arp On/Off" },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        pad->Set_PadX_B(step.from);
        wheel(pad->Pad_X_assign_B(), step.notches, step.sideways);
        EXPECT_EQ(pad->Pad_X_assign_B().Tag, step.to);
        EXPECT_EQ(pad->PadPC().get_Pad_XB(), step.to);
        EXPECT_EQ(pad->Pad_X_assign_B().Caption, step.caption);
    }
    EXPECT_TRUE(world.sentBytes().empty()) << "assigning sends nothing";
    // Resets the cursor hook so later tests get the real cursor.
    TestSeams::screenCursor.clear();
}

TEST_F(PadControlTest, PresetsAreChosenFromTheMenuAndStepByTheWheel)
{
    const QPoint mouse(77, 88);
    TestSeams::screenCursor = [mouse] { return mouse; };
    ZubBut& presets = pad->Presets();
    ASSERT_EQ(presets.Caption, "Osc 1 Shaping");

    // Tag 3 picks "LP Cutoff / Resonance", which must also fill the four slots from that preset.
    prompts->expectPopUpMenuTree(3);
    click(presets);
    ASSERT_EQ(prompts->shown().size(), 1u);
    EXPECT_EQ(prompts->shown()[0].items.size(), 10);
    EXPECT_EQ(prompts->shown()[0].items[5], "Low Pass  / High Pass");
    EXPECT_EQ(prompts->shown()[0].position, mouse);
    EXPECT_EQ(presets.Caption, "LP Cutoff / Resonance");
    EXPECT_EQ(pad->Pad_X_assign_A().Caption, "Low Pass Cutoff");
    EXPECT_EQ(pad->Pad_Y_assign_B().Caption, "NONE");

    prompts->expectPopUpMenuTree(-1);
    click(presets);
    EXPECT_EQ(presets.Tag, 3) << "a dismissed menu keeps the preset";

    struct Step {
        std::int64_t from;
        int notches;
        bool sideways;
        std::int64_t to;
    };
    // The wheel moves the preset by one, held between 0 and 9, and ignores sideways turns.
    const std::vector<Step> steps = {
        { 0, -1, false, 0 },
        { 9, 1, false, 9 },
        { 4, 1, false, 5 },
        { 4, -1, false, 3 },
        { 4, 0, true, 4 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        pad->Set_Preset(step.from);
        wheel(presets, step.notches, step.sideways);
        EXPECT_EQ(presets.Tag, step.to);
        EXPECT_EQ(pad->PadPC().Cur_Pad, step.to);
    }
    EXPECT_TRUE(world.sentBytes().empty()) << "choosing presets sends nothing";
    TestSeams::screenCursor.clear();
}

TEST_F(PadControlTest, ChangedAssignmentsAreSentAtTheNextMovement)
{
    pad->Set_Preset(2);
    pressPad({ 0, 170 });
    dragPad({ 85, 170 });
    world.clearRecord();
    // The new preset's slots are not sent when chosen; they wait for the next drag.
    pad->Set_Preset(3); // low-pass cutoff and resonance across
    EXPECT_TRUE(world.sentBytes().empty());
    dragPad({ 86, 170 });
    // The expected numbers come from the parameter table, not constants, so the check holds for
    // whatever NRPN each byte carries.
    const int cutoff = static_cast<int>(Vozavor_DI1_Module::ParV[19]->NRPN);
    const int resonance = static_cast<int>(Vozavor_DI1_Module::ParV[20]->NRPN);
    const Nrpns sent = sentNrpns();
    // One message per slot, X first then its second slot, both sent because the first X slot is
    // new.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, cutoff);
    EXPECT_EQ(sent[1].first, resonance);
}

} // namespace
