/*
 * Checks ModuleNew::SendParamChange, which stores a parameter into the edit buffer, shows it on
 * the control and panel, and sends one NRPN. The tests read the recorded events for what was shown
 * and in what order. The sent bytes show what went out on the MIDI channel. They cover values
 * clamped to range, the arpeggiator switching the sequencer flag off, and the pop-up value menu.
 * They also cover sending being skipped when not asked for, while received data is handled, when
 * the menu is dismissed, or when showing throws.
 */
#include "SysexTestFixture.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "model/SequencerOnOff.h"
#include "sysex/ModuleNew.h"

using Declaration_Module::EVL_EDIT;

namespace {

using ParamChange = SysexTest;

// A standard MIDI NRPN as four control changes: 99 and 98 select the number, 6 and 38 carry the
// value, each split into its high and low seven bits.
Bytes nrpn(int channel, int number, int value)
{
    const auto status = static_cast<std::uint8_t>(0xB0 + channel);
    return { status, 0x63, static_cast<std::uint8_t>(number / 128), status, 0x62,
        static_cast<std::uint8_t>(number % 128), status, 0x06, static_cast<std::uint8_t>(value / 128), status, 0x26,
        static_cast<std::uint8_t>(value % 128) };
}

} // namespace

TEST_F(ParamChange, StoresShowsAndSendsOneNrpn)
{
    // Channel 2 makes every status byte 0xB2.
    Key_Piano_Module::MIDI_CH = 2;
    ModuleNew::SendParamChange(1, 19, 0, 45, 150, true);

    EXPECT_EQ(EVL_EDIT.image()[19], 150);
    EXPECT_EQ(Vozavor_DI1_Module::ParV[19]->xValue, 150);
    EXPECT_EQ(Vozavor_DI1_Module::ParV[19]->xCaption, "150");
    EXPECT_EQ(events, (std::vector<std::string> { "control 19=150", "panel 11 19=150", "packet" }));
    // NRPN 45 splits into 0 and 0x2D, and value 150 into 150 / 128 = 1 and 150 % 128 = 22 = 0x16.
    EXPECT_EQ(sentBytes(), bytes({ 0xB2, 0x63, 0x00, 0xB2, 0x62, 0x2D, 0xB2, 0x06, 0x01, 0xB2, 0x26, 0x16 }));
}

TEST_F(ParamChange, WithoutSendOrWhileReceivingItIsStoredAndShownOnly)
{
    ModuleNew::SendParamChange(1, 27, 0, 62, 100, false);
    EXPECT_EQ(EVL_EDIT.image()[27], 100);
    EXPECT_EQ(events, (std::vector<std::string> { "control 27=100", "panel 15 27=100" }));

    events.clear();
    {
        // While the guard lives, changes count as received data: they are stored and shown but not
        // sent back.
        Declarations::ReceivedDataGuard receiving;
        ModuleNew::SendParamChange(1, 27, 0, 62, 90, true);
    }
    EXPECT_EQ(EVL_EDIT.image()[27], 90);
    EXPECT_EQ(events, (std::vector<std::string> { "control 27=90", "panel 15 27=90" }));
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(ParamChange, ValuesOutsideTheRangeAreStoredAndSentAtTheLimit)
{
    ModuleNew::SendParamChange(1, 19, 0, 45, 300, true);
    // Parameter 19's upper limit is 164, so 300 is stored and sent as 164, and -5 as 0.
    EXPECT_EQ(EVL_EDIT.image()[19], 164);
    EXPECT_EQ(sentBytes(), nrpn(0, 45, 164));

    world->clearRecord();
    ModuleNew::SendParamChange(1, 19, 0, 45, -5, true);
    EXPECT_EQ(EVL_EDIT.image()[19], 0);
    EXPECT_EQ(sentBytes(), nrpn(0, 45, 0));
}

TEST_F(ParamChange, ArpeggiatorOnMarksTheSequencerOffFirstWithoutTellingTheInstrument)
{
    Vozavor_DI1_Module::Seq_ONOFF_Value = 1;
    EVL_EDIT.image()[91] = 0;
    // Setting parameter 91 to 1 switches the arpeggiator on; the sequencer flag is cleared before
    // the control is shown, and no extra message goes out for it.
    ModuleNew::SendParamChange(1, 91, 12, 160, 1, true);

    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 0);
    EXPECT_EQ(EVL_EDIT.image()[91], 1);
    EXPECT_EQ(events, (std::vector<std::string> { "sequencer switch", "control 91=1", "panel 19 91=1", "packet" }));
    EXPECT_EQ(sentBytes(), nrpn(0, 160, 1));

    // Switching it off leaves the sequencer state alone.
    Vozavor_DI1_Module::Seq_ONOFF_Value = 1;
    events.clear();
    world->clearRecord();
    ModuleNew::SendParamChange(1, 91, 12, 160, 0, true);
    EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, 1);
    EXPECT_EQ(sentBytes(), nrpn(0, 160, 0));
}

TEST_F(ParamChange, AStepNoteGoesOutWholeTieBitIncluded)
{
    // 0xBC = 188 has its top bit set, so the value is sent split as 1 and 60 rather than masked to
    // seven bits.
    ModuleNew::SendParamChange(1, 130, 0, 258, 0xBC, true);
    EXPECT_EQ(EVL_EDIT.image()[130], 0xBC);
    EXPECT_EQ(events, (std::vector<std::string> { "control 130=188", "step 2", "packet" }));
    EXPECT_EQ(sentBytes(), nrpn(0, 258, 0xBC));
}

TEST_F(ParamChange, ThePopUpOffersTheValuesUpToTheMaximumAndItsChoiceIsSent)
{
    // The scripted menu answers with index 40, which is stored and sent as the value 40.
    prompts->expectPopUpMenuTree(40);
    // A first argument of 99 opens the value menu instead of using the given value 63.
    ModuleNew::SendParamChange(99, 95, 31, 170, 63, true);

    ASSERT_EQ(prompts->shown().size(), 1u);
    const QStringList offered = prompts->shown()[0].items;
    // The menu offers 64 entries, labelled "1" to "64".
    ASSERT_EQ(offered.size(), 64);
    EXPECT_EQ(offered.front(), "1");
    EXPECT_EQ(offered.back(), "64");
    EXPECT_EQ(EVL_EDIT.image()[95], 40);
    EXPECT_EQ(sentBytes(), nrpn(0, 170, 40));
}

TEST_F(ParamChange, ADismissedPopUpChangesAndSendsNothing)
{
    const TZ_program::Image before = *EVL_EDIT.Data;
    // An answer of -1 dismisses the menu.
    prompts->expectPopUpMenuTree(-1);
    ModuleNew::SendParamChange(99, 95, 31, 170, 63, true);
    EXPECT_EQ(*EVL_EDIT.Data, before);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(ParamChange, AnErrorWhileShowingSendsNothing)
{
    // Every panel request throws, so the exception escapes SendParamChange before anything is
    // sent.
    surface->onRequest = [](const std::string&) { throw std::runtime_error("panel gone"); };
    EXPECT_THROW(ModuleNew::SendParamChange(1, 27, 0, 62, 100, true), std::runtime_error);
    EXPECT_TRUE(sentBytes().empty());
}
