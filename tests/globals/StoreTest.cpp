// The global dump, global edits on their channel and global values received
// as NRPN.
#include "GlobalsTestFixture.h"

#include "globals/Glob_Con.h"
#include "globals/Global_Module.h"
#include "midi/EditorChannel.h"
#include "midi/GlobalMidiChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/ReceivedParameterDrain.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "model/Declarations.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/SysexHooks.h"
#include "widgets/MChannelClass.h"

namespace {

using StoreTest = GlobalsTest;

// The number of data entries in a dump; the closing F7 lands in entry 48, as the first test
// checks.
constexpr std::size_t kDumpEntries = 48;

// Entries 0 = 18, 1 = 75, 2 = 9, 12 = 3, 24 = 33, 37 = 6, 46 = 13, the rest 0.
std::vector<std::uint8_t> sampleData()
{
    std::vector<std::uint8_t> data(kDumpEntries, 0);
    data[0] = 18;
    data[1] = 75;
    data[2] = 9;
    data[12] = 3;
    data[24] = 33;
    data[37] = 6;
    data[46] = 13;
    return data;
}

// As the drain applies a received pair: with received data being applied.
void receive(std::int64_t number, std::int64_t value)
{
    // The guard lasts only for this call, so each pair is applied as received data and that state
    // ends with the call.
    Declarations::ReceivedDataGuard applying;
    ReceivedParameterDrain drain;
    drain.FirePar(number, value);
}

std::string shownText(std::int64_t index)
{
    return Global_Module::control(index)->xCaption;
}

class MidiSetupWindowOpen {
public:
    MidiSetupWindowOpen()
    {
        // Opening the MIDI Setup window and marking it open lets the tests watch its channel
        // selector follow the globals; the destructor undoes both.
        MIDI_IO();
        MIDI_Module::Win_MIDI_IO = 1;
    }
    ~MidiSetupWindowOpen()
    {
        MIDI_IOWindow::discard();
        MIDI_Module::Win_MIDI_IO = 0;
    }
    static QString selector() { return MIDI_IO().MChannel->Cap; }
};

TEST_F(StoreTest, DumpFillsTheValuesSetsTheChannelAndShowsThemWithoutSendingAByte)
{
    MidiSetupWindowOpen setup;
    // Starts on another channel so the dump's move to "Channel 9" can be seen.
    MIDI_IO().MChannel->SetChannel(1);
    openPage(1008, 634, true);
    // Cleared so that only the tile calls the dump causes are counted.
    slotLog.clear();
    std::vector<std::int64_t> channelsChosen;
    // Records any channel change the selector reports; the dump must set the selector without one.
    MIDI_IO().MChannel->Changed = [&](int channel) { channelsChosen.push_back(channel); };
    clearSent();

    SysexHooks::mainDump(dumpAfterRouter(sampleData()));

    const std::vector<std::uint8_t> data = sampleData();
    for (std::size_t i = 0; i < kDumpEntries; ++i)
        EXPECT_EQ(Global_Module::MAIN_PAR[i], data[i]) << i;
    EXPECT_EQ(Global_Module::MAIN_PAR[kDumpEntries], 0xF7);
    // Entry 2 holds 9 and MIDI_CH becomes 8: the stored channel is one below the entry, which the
    // box shows as "Channel 9".
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 8);

    EXPECT_EQ(shownText(0), "6");
    EXPECT_EQ(control(0).KnobIndex, 45);
    EXPECT_EQ(shownText(1), "25");
    EXPECT_EQ(control(1).KnobIndex, 45);
    EXPECT_EQ(shownText(2), "Channel 9");
    EXPECT_EQ(shownText(12), "Meantone");
    EXPECT_EQ(shownText(46), "Altered");
    // This call comes from entries 24 (33) and 37 (6); there are 13 tile calls in all.
    EXPECT_NE(std::find(slotLog.begin(), slotLog.end(), "slot 4 bank 6 program 33"), slotLog.end());
    EXPECT_EQ(slotLog.size(), 13u);

    EXPECT_EQ(MidiSetupWindowOpen::selector(), "Channel 9");
    EXPECT_TRUE(channelsChosen.empty());
    EXPECT_EQ(sentHex(), "");
}

TEST_F(StoreTest, DumpBeyondTheValuesShortOrWithAChannelOutOfRangeStoresOnlyWhatFits)
{
    MidiSetupWindowOpen setup;
    openPage();
    Key_Piano_Module::MIDI_CH = 4;
    MIDI_IO().MChannel->SetChannel(5);

    // 130 data bytes: entries 0..100 hold the first 101, the rest is dropped.
    std::vector<std::uint8_t> longData(130);
    for (std::size_t i = 0; i < longData.size(); ++i)
        longData[i] = static_cast<std::uint8_t>(i == 2 ? 3 : i);
    Global_Module::Main_Dump(dumpAfterRouter(longData));
    for (std::size_t i = 0; i < 101; ++i)
        EXPECT_EQ(Global_Module::MAIN_PAR[i], longData[i]) << i;
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 2);

    // A channel of 40 is stored and shown as the box can, and moves nothing.
    std::vector<std::uint8_t> data = sampleData();
    // Out of range: stored as it is, but MIDI_CH stays 2, the selector stays on "Channel 3", and
    // the box shows value 16 with no text.
    data[2] = 40;
    Global_Module::Main_Dump(dumpAfterRouter(data));
    EXPECT_EQ(Global_Module::MAIN_PAR[2], 40);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 2);
    EXPECT_EQ(MidiSetupWindowOpen::selector(), "Channel 3");
    EXPECT_EQ(control(2).xValue, 16);
    EXPECT_EQ(shownText(2), "");

    // Shorter than its prefix: ignored whole.
    const auto before = Global_Module::MAIN_PAR;
    // Three bytes, one short of the four-byte prefix, and then an empty string: neither may change
    // any entry.
    Global_Module::Main_Dump(std::string("\x01\x08\x10", 3));
    Global_Module::Main_Dump(std::string());
    EXPECT_EQ(Global_Module::MAIN_PAR, before);
    EXPECT_EQ(sentHex(), "");
}

TEST_F(StoreTest, TheRouterHandsAWholeGlobalDumpOnAsTheDumpWithoutItsFirstSixBytes)
{
    openPage();
    // Six bytes come before the four the router hands on, then the data and F7.
    std::vector<std::uint8_t> message = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x0F };
    for (const std::uint8_t byte : sampleData())
        message.push_back(byte);
    message.push_back(0xF7);

    RUD_MIDI_Module::MIDIExclRec(message);

    EXPECT_EQ(Global_Module::MAIN_PAR[46], 13);
    EXPECT_EQ(Global_Module::MAIN_PAR[48], 0xF7);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 8);
    EXPECT_EQ(sentHex(), "");
}

TEST_F(StoreTest, ChannelPickedInTheBoxGoesOutOnTheOldChannelThenLaterEditsOnTheNewOne)
{
    openPage();
    // Channel 2 puts B2 on the channel edit, that is B0 plus the channel. After the pick of 11 the
    // variable is 10, and the next edit goes out on BA.
    Key_Piano_Module::MIDI_CH = 2;
    const auto stored = Global_Module::MAIN_PAR;
    VirMainCont& channel = control(2);

    // The script picks entry 11 of the pop-up, whose 17 items start with "All Channels".
    prompts.expectPopUpMenuTree(11);
    ASSERT_TRUE(channel.MouseDown(10, 5));
    channel.MouseUp(10, 5);
    EXPECT_EQ(sentHex(), "B2 63 08 B2 62 02 B2 06 00 B2 26 0B");
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 10);
    EXPECT_EQ(channel.xCaption, "Channel 11");
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().items.size(), 17);
    EXPECT_EQ(prompts.shown().back().items.front(), "All Channels");

    clearSent();
    // A later edit of value 40 goes out as 28 on the new channel, updates control 1, and leaves
    // MAIN_PAR as it was.
    Global_Module::SendGlobalChange(1, 1, 2, 1024, 40, true);
    EXPECT_EQ(sentHex(), "BA 63 08 BA 62 00 BA 06 00 BA 26 28");
    EXPECT_EQ(Global_Module::MAIN_PAR, stored);
    EXPECT_EQ(control(1).xValue, 40);
}

TEST_F(StoreTest, WhileReceivedDataIsAppliedAnEditOnlyRedrawsAndADismissedPopUpChangesNothing)
{
    openPage();
    Key_Piano_Module::MIDI_CH = 2;
    {
        // Inside the guard both edits only move their controls: control 2 shows 11 while MIDI_CH
        // stays 2.
        Declarations::ReceivedDataGuard applying;
        Global_Module::SendGlobalChange(1, 1, 2, 1024, 40, true);
        Global_Module::SendGlobalChange(1, 2, 3, 1026, 11, true);
    }
    EXPECT_EQ(control(1).xValue, 40);
    EXPECT_EQ(control(2).xValue, 11);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 2);

    // A dismissed pop-up leaves the clock at 0 and sends nothing.
    prompts.expectPopUpMenuTree(Prompts::kNoChoice);
    VirMainCont& clock = control(3);
    ASSERT_TRUE(clock.MouseDown(50, 10));
    clock.MouseUp(50, 10);
    EXPECT_EQ(clock.xValue, 0);
    EXPECT_EQ(sentHex(), "");
}

struct ChannelCase {
    std::int64_t before;
    std::int64_t chosen;
    const char* sent;
    std::int64_t after;
};

TEST_F(StoreTest, MidiSetupChannelGoesOutEvenWhileReceivedDataIsAppliedAndLeavesTheValuesAndPage)
{
    openPage();
    // The chosen value goes out as the last byte on the old channel, and MIDI_CH becomes one less,
    // except that 0 stays 0; a choice of 17 sends nothing and leaves 7.
    const ChannelCase cases[] = {
        { 6, 12, "B6 63 08 B6 62 02 B6 06 00 B6 26 0C", 11 },
        { 3, 0, "B3 63 08 B3 62 02 B3 06 00 B3 26 00", 0 },
        { 0, 5, "B0 63 08 B0 62 02 B0 06 00 B0 26 05", 4 },
        { 7, 17, "", 7 },
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.chosen);
        Key_Piano_Module::MIDI_CH = c.before;
        // Entry 2 is set before each case so the check below shows that SetMidiChan leaves it
        // alone.
        Global_Module::MAIN_PAR[2] = 9;
        clearSent();
        const QImage pageBefore = page->BUFF();
        {
            // Unlike a global edit, this goes out even inside the guard.
            Declarations::ReceivedDataGuard applying;
            Global_Module::SetMidiChan(c.chosen);
        }
        EXPECT_EQ(sentHex(), c.sent);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.after);
        EXPECT_EQ(Global_Module::MAIN_PAR[2], 9);
        EXPECT_EQ(page->BUFF(), pageBefore);
    }
}

struct ReceivedCase {
    std::int64_t nrpn;
    std::int64_t value;
    std::int64_t index; // -1: nothing stored
    std::int64_t channelAfter;
    const char* shown; // on the control of the index, or null for none
};

TEST_F(StoreTest, ReceivedGlobalNrpnsAreStoredAndShownWithoutEcho)
{
    MidiSetupWindowOpen setup;
    openPage();
    // NRPN 1026 writes the channel: 14 gives MIDI_CH 13 and "Channel 14"; 30 is stored but shown
    // blank with the channel kept; 0 gives "All Channels". NRPNs 1039 and 1036 store nothing.
    const ReceivedCase cases[] = {
        { 1044, 3, 12, 4, "Meantone" },
        { 1026, 14, 2, 13, "Channel 14" },
        { 1026, 30, 2, 13, "" },
        { 1026, 0, 2, 0, "All Channels" },
        { 1048, 7, 16, 0, nullptr },
        { 1025, 20, 0, 0, "8" },
        { 1039, 5, -1, 0, nullptr },
        { 1036, 5, -1, 0, nullptr },
    };
    Key_Piano_Module::MIDI_CH = 4;
    MIDI_IO().MChannel->SetChannel(5);
    for (const ReceivedCase& c : cases) {
        SCOPED_TRACE(c.nrpn);
        // The whole array is compared, so a write to any other entry fails the case.
        const auto before = Global_Module::MAIN_PAR;
        const QImage pageBefore = page->BUFF();
        receive(c.nrpn, c.value);
        auto expected = before;
        if (c.index >= 0)
            expected[static_cast<std::size_t>(c.index)] = c.value;
        EXPECT_EQ(Global_Module::MAIN_PAR, expected);
        EXPECT_EQ(Key_Piano_Module::MIDI_CH, c.channelAfter);
        if (c.shown)
            EXPECT_EQ(shownText(c.index), c.shown);
        else
            EXPECT_EQ(page->BUFF(), pageBefore);
    }
    EXPECT_EQ(MidiSetupWindowOpen::selector(), "All Channels");
    EXPECT_EQ(control(2).xCaption, "All Channels");
    EXPECT_EQ(sentHex(), "");
}

TEST_F(StoreTest, ReceivedQuickProgramValuesReachTheirTileOrAreOnlyStoredWithoutTiles)
{
    openPage();
    // With no tiles, NRPN 1057 is only stored, into entry 27.
    receive(1057, 44);
    EXPECT_EQ(Global_Module::MAIN_PAR[27], 44);

    // Destroyed and reopened with tiles, so the factory is in place when the page is built.
    page.reset();
    openPage(1008, 634, true);
    slotLog.clear();
    // Entry 40 supplies the bank that the tile call for slot 7 carries along with the received
    // program.
    Global_Module::MAIN_PAR[40] = 3;
    receive(1057, 45);
    EXPECT_EQ(Global_Module::MAIN_PAR[27], 45);
    EXPECT_EQ(slotLog, std::vector<std::string> { "slot 7 bank 3 program 45" });
    EXPECT_EQ(sentHex(), "");
}

TEST_F(StoreTest, PickedQuickProgramSendsTheBankThenTheProgram)
{
    openPage();
    Global_Module::SelectQuickProgram(9, 8, 12, true);
    // The bank, 8, goes out before the program, 12 (0C); both controls follow, but entry 42 stays
    // 0.
    EXPECT_EQ(sentHex(), "B0 63 08 B0 62 30 B0 06 00 B0 26 08 B0 63 08 B0 62 23 B0 06 00 B0 26 0C");
    EXPECT_EQ(control(42).xValue, 8);
    EXPECT_EQ(control(29).xValue, 12);
    EXPECT_EQ(Global_Module::MAIN_PAR[42], 0);
}

} // namespace
