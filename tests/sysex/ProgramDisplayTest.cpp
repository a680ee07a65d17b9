/*
 * Tests how the program model shows parameter changes and whole programs on a recording surface.
 * Each test writes to the shared edit buffer EVL_EDIT or to another TZ_program. It then compares
 * the fixture's ordered events list, the image bytes, the descriptors' xValue fields and the bytes
 * sent to MIDI. Display_Sound is expected to raise Declarations::GONOT only while it runs, and to
 * send nothing.
 */
#include "SysexTestFixture.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ModuleNewState.h"
#include "model/ParameterTable.h"
#include "model/SequencerOnOff.h"
#include "model/UndoClass.h"

#include <stdexcept>

using Declaration_Module::EVL_EDIT;

namespace {

using ProgramDisplay = SysexTest;

// Reads the edit buffer's byte at 192 plus the step and reports whether its top bit is set; the
// sequence-length test reads the marks for steps 0 to 63 this way.
bool stepActive(int step)
{
    return (EVL_EDIT.image()[192 + static_cast<std::size_t>(step)] & 0x80) != 0;
}

} // namespace

TEST_F(ProgramDisplay, OneChangeIsShownWhereItsGroupIsDrawn)
{
    struct Case {
        int index;
        int value;
        std::vector<std::string> shown;
    };
    // Each case lists, in order, every event one change produces; a change whose group has no
    // drawn panel yields only its control line. Case 200 passes 0xE4 and expects the event to
    // print it in decimal, 228.
    const std::vector<Case> cases = {
        { 37, 50, { "envelope 12 stage 1=50", "control 37=50", "panel 12 37=50" } },
        { 36, 90, { "envelope 3 stage 0=90", "control 36=90", "panel 3 36=90" } },
        { 87, 140, { "control 87=140", "panel 17 87=140" } },
        { 89, 3, { "control 89=3", "panel 19 89=3" } },
        { 27, 64, { "control 27=64", "panel 15 27=64" } },
        { 200, 0xE4, { "control 200=228", "step 8" } },
        { 130, 60, { "control 130=60", "step 2" } },
        { 300, 1, { "control 300=1", "slew 44" } },
        { 95, 31, { "control 95=31", "sequence length" } },
        { 114, 65, { "control 114=65" } },
        { 106, 7, { "control 106=7" } },
        { 500, 0, { "control 500=0" } },
    };
    for (const Case& c : cases) {
        // Cleared on each pass so the comparison below holds only this change's lines.
        events.clear();
        EVL_EDIT.SetParamChange(c.index, c.value);
        EXPECT_EQ(EVL_EDIT.image()[static_cast<std::size_t>(c.index)], c.value) << c.index;
        EXPECT_EQ(events, c.shown) << c.index;
        // Setting a parameter also makes its descriptor's group the current one, which is read
        // back from ModuleNew::CurParNo.
        EXPECT_EQ(ModuleNew::CurParNo, Vozavor_DI1_Module::ParV[static_cast<std::size_t>(c.index)]->Group);
    }
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(ProgramDisplay, SequenceLengthMarksTheEditBuffersSteps)
{
    EVL_EDIT.SetParamChange(95, 31);
    for (int s = 0; s < 64; ++s) {
        // Length 31 marks steps 0 through 31, 32 steps in all, and leaves 32 to 63 unmarked.
        EXPECT_EQ(stepActive(s), s <= 31) << s;
    }
    // A received 14-bit value far beyond the range stores the longest length.
    EVL_EDIT.SetParamChange(95, 9000);
    // 9000 is clamped to 63, so all 64 steps end marked.
    EXPECT_EQ(EVL_EDIT.image()[95], 63);
    for (int s = 0; s < 64; ++s) {
        EXPECT_TRUE(stepActive(s)) << s;
    }
    // Changed on another program, the length still marks the edit buffer.
    TZ_program other = programWith(patternImage(2));
    other.SetParamChange(95, 0);
    EXPECT_EQ(other.image()[95], 0);
    // Length 0, set on another program, leaves only step 0 marked in the edit buffer.
    EXPECT_TRUE(stepActive(0));
    EXPECT_FALSE(stepActive(1));
}

TEST_F(ProgramDisplay, ReceivedValuesAreClampedToTheirRange)
{
    EVL_EDIT.SetParamChange(19, 9000);
    // Each received value is clamped to its parameter's range: 9000 for index 19 becomes 164, 200
    // for 61 becomes 1, and 5 for 700 becomes 0.
    EXPECT_EQ(EVL_EDIT.image()[19], 164);
    EVL_EDIT.SetParamChange(61, 200);
    EXPECT_EQ(EVL_EDIT.image()[61], 1);
    EVL_EDIT.SetParamChange(700, 5);
    EXPECT_EQ(EVL_EDIT.image()[700], 0);
}

TEST_F(ProgramDisplay, SequencerSwitchSendsOnlyWhenAsked)
{
    Key_Piano_Module::MIDI_CH = 5;
    EVL_EDIT.image()[91] = 1;
    // Switching off with sending asked for emits four control changes on channel 5. Their last
    // data byte carries the switch value: 0x00 here and 0x01 in the final call.
    Vozavor_DI1_Module::Set_Sequencer_OnOff(0, true);
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 0);
    EXPECT_EQ(events, (std::vector<std::string> { "sequencer switch", "packet" }));
    EXPECT_EQ(sentBytes(), bytes({ 0xB5, 0x63, 0x01, 0xB5, 0x62, 0x28, 0xB5, 0x06, 0x00, 0xB5, 0x26, 0x00 }));

    // On: the arpeggiator switch shows off, its byte stays.
    events.clear();
    world->clearRecord();
    // Without sending, turning the sequencer on redraws the arpeggiator control on panel 19 as 0,
    // while its image byte keeps 1.
    Vozavor_DI1_Module::Set_Sequencer_OnOff(1, false);
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 1);
    EXPECT_EQ(events, (std::vector<std::string> { "sequencer switch", "panel 19 91=0" }));
    EXPECT_EQ(Vozavor_DI1_Module::ParV[91]->xValue, 0);
    EXPECT_EQ(EVL_EDIT.image()[91], 1);
    EXPECT_TRUE(sentBytes().empty());

    Vozavor_DI1_Module::Set_Sequencer_OnOff(1, true);
    EXPECT_EQ(sentBytes(), bytes({ 0xB5, 0x63, 0x01, 0xB5, 0x62, 0x28, 0xB5, 0x06, 0x00, 0xB5, 0x26, 0x01 }));
}

TEST_F(ProgramDisplay, WholeProgramIsShownInOrderWithoutSendingAnything)
{
    TZ_program::Image image = patternImage(12);
    image[19] = 200; // above the cutoff's range: held as it is
    image[106] = 3;
    EVL_EDIT.SetData(image);
    EVL_EDIT.SetNameA("  Night Drive");
    Program_Module::Cur_SBn = 7;
    Program_Module::Cur_SPr = 12;
    DI1_Module::UNDO_PAR.Records.push_back({ 1, 36, 12, "ATTACK" });
    // Panels 5, 12 and 18 are marked hidden, so the expected list below has no refresh line for
    // them.
    surface->hidden = { 5, 18, 12 };

    EVL_EDIT.Display_Sound();

    // After Display_Sound each of the 1024 descriptors mirrors its image byte, out-of-range values
    // included.
    for (std::size_t k = 0; k < 1024; ++k) {
        ASSERT_EQ(Vozavor_DI1_Module::ParV[k]->xValue, EVL_EDIT.image()[k]) << k;
    }
    EXPECT_EQ(Vozavor_DI1_Module::ParV[19]->xValue, 200);
    // Showing a whole program empties the undo records.
    EXPECT_TRUE(DI1_Module::UNDO_PAR.Records.empty());
    // Order matters: program caption, undo and redo captions, then refreshes of the visible panels
    // with 15 last, then the envelope reload and the sequencer. Program 12 appears as P 13.
    const std::vector<std::string> expected = {
        "program   Night Drive       |Strings|F-3 P 13",
        "undo caption Can't Undo ",
        "redo caption Can't Redo ",
        "refresh 1",
        "refresh 2",
        "refresh 3",
        "refresh 4",
        "refresh 6",
        "refresh 7",
        "refresh 8",
        "refresh 9",
        "refresh 10",
        "refresh 11",
        "refresh 13",
        "refresh 14",
        "refresh 16",
        "refresh 17",
        "refresh 19",
        "refresh 15",
        "reload envelope 3",
        "sequencer",
    };
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(sentBytes().empty());
    EXPECT_EQ(Declarations::GONOT, 0);
}

TEST_F(ProgramDisplay, ReceivedDataModeIsOnWhileShowingAndRestoredAfterwards)
{
    std::vector<int> seen;
    // Records the flag at each surface request, to check that it is 1 throughout the drawing.
    surface->onRequest = [&](const std::string&) { seen.push_back(Declarations::GONOT); };
    EVL_EDIT.Display_Sound();
    ASSERT_FALSE(seen.empty());
    for (const int flag : seen) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(Declarations::GONOT, 0);

    // Already on (a received dump being applied): it stays on.
    {
        // The guard holds the flag on for this block; Display_Sound must not turn it off when it
        // returns.
        Declarations::ReceivedDataGuard receiving;
        EVL_EDIT.Display_Sound();
        EXPECT_EQ(Declarations::GONOT, 1);
    }

    // A panel that fails ends the display; the flag is back all the same.
    surface->onRequest = [](const std::string& line) {
        if (line == "refresh 9") {
            throw std::runtime_error("panel failed");
        }
    };
    EXPECT_THROW(EVL_EDIT.Display_Sound(), std::runtime_error);
    EXPECT_EQ(Declarations::GONOT, 0);
}

TEST_F(ProgramDisplay, AProgramTooShortToShowChangesNothing)
{
    // Every descriptor is set to 77 so that any partial update would show.
    for (auto& descriptor : Vozavor_DI1_Module::ParV) {
        descriptor->xValue = 77;
    }
    TZ_program shortProgram = programWith(patternImage(3, 500));
    // A 500-byte image throws out_of_range before any descriptor, event or flag changes.
    EXPECT_THROW(shortProgram.Display_Sound(), std::out_of_range);
    EXPECT_EQ(Vozavor_DI1_Module::ParV[0]->xValue, 77);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Declarations::GONOT, 0);
}
