// The Transmit window: titles, the paced writes of whole transfer banks on
// the fake clock, stopping, and what a lost connection leaves.
#include "TransferTestFixture.h"

#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "transfer/TransmitWindow.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

// Extends TransferTest with two helpers: one fills a transfer bank through Transmit_Support, and
// the other opens the window through M_TRN::ShowAndSend and runs a test script on it while it is
// shown.
class TransmitWindowTest : public TransferTest {
public:
    // Transfer bank b holding programs "B<b> P<k>" in every slot (or in the
    // first `filled` slots).
    static BankClass& filledBank(std::int64_t bank, int filled = 99)
    {
        // placeNew hands back the bank for that number, and slots at index `filled` and above stay
        // as placed. Each program takes its name and number from bank and slot, so bank 5 slot 3
        // gives "B5 P3" and 5003, and every written slot can be told apart.
        BankClass& made = Transmit_Support::placeNew(bank);
        for (int k = 0; k < filled; ++k) {
            made.PRG[static_cast<std::size_t>(k)] = programNamed(
                'B' + std::to_string(bank) + " P" + std::to_string(k), static_cast<unsigned>(bank * 1000 + k));
        }
        return made;
    }

    void show(int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations,
        bool autostart, const std::function<void(TransmitWindow&)>& script)
    {
        // The hook passes the shown dialog to the script as a TransmitWindow. It captures `script`
        // by reference, so it must run before show returns.
        whenShown = [&](QDialog& dialog) { script(static_cast<TransmitWindow&>(dialog)); };
        M_TRN::ShowAndSend(kind, sources, destinations, autostart);
    }
};

// Equal minimum and maximum sizes keep the window from being resized, and the progress bar already
// runs to 99 before anything is sent. Clicking Close ends the script, so the window counts as
// shown once.
TEST_F(TransmitWindowTest, IsAFixedModalWindowWithItsControlsInPlace)
{
    filledBank(3);
    show(0, { 3 }, { 3 }, false, [](TransmitWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Transmit");
        EXPECT_EQ(window.size(), QSize(425, 107));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_TRUE(window.isModal());
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.SType().geometry(), QRect(15, 4, 395, 25));
        EXPECT_EQ(window.SType().alignment(), Qt::AlignCenter);
        EXPECT_EQ(window.PBar().geometry(), QRect(15, 32, 395, 20));
        EXPECT_EQ(window.PBar().maximum(), 99);
        EXPECT_EQ(window.PBar().value(), 0);
        EXPECT_EQ(window.Stat().geometry(), QRect(15, 52, 395, 17));
        EXPECT_EQ(window.Stat().text(), ":");
        EXPECT_EQ(window.TM().geometry(), QRect(12, 82, 100, 16));
        EXPECT_EQ(window.TM().pageStep(), 20);
        EXPECT_FALSE(window.TM().hasTracking());
        EXPECT_EQ(window.ButTM().geometry(), QRect(124, 76, 60, 22));
        EXPECT_EQ(window.PushClose().geometry(), QRect(216, 78, 86, 20));
        EXPECT_EQ(window.PushClose().text(), "Close");
        EXPECT_EQ(window.StartCom().geometry(), QRect(313, 78, 86, 20));
        EXPECT_EQ(window.StartCom().text(), "Start");
        EXPECT_TRUE(window.StartCom().isDefault());
        window.PushClose().click();
    });
    EXPECT_EQ(windowsShown, 1);
}

// The period is read when the window is built. 0 and 1001 fall back to 250, while 80 and 1 are
// kept. In every case the shown value is written back into TimerSpoolPeriod and captioned in mS.
TEST_F(TransmitWindowTest, SliderOpensAt250UnlessThePeriodIsInRange)
{
    struct Case {
        std::int64_t before;
        int shows;
    };
    for (const Case one : { Case { 0, 250 }, Case { 1001, 250 }, Case { 80, 80 }, Case { 1, 1 } }) {
        SCOPED_TRACE(one.before);
        WinPrgSend_supportModule::TimerSpoolPeriod = one.before;
        // Built directly, without ShowAndSend, so only the constructor has set the slider.
        const TransmitWindow window;
        EXPECT_EQ(window.TM().value(), one.shows);
        EXPECT_EQ(window.ButTM().text(), QString::number(one.shows) + " mS");
        EXPECT_EQ(WinPrgSend_supportModule::TimerSpoolPeriod, one.shows);
    }
}

// Banks 0 to 9 are placed so that every source exists. The title follows the kind and names the
// destinations: destination 0 shows as User 1 and 8 as Factory 4, and for kind 4 destinations 1
// and 5 show as U:2 and F:1. Kind 7 leaves ":". The doubled blanks are part of the expected text.
TEST_F(TransmitWindowTest, TitleNamesWhatIsSent)
{
    for (std::int64_t bank = 0; bank < 10; ++bank)
        Transmit_Support::placeNew(bank);
    struct Case {
        int kind;
        std::vector<std::int64_t> sources;
        std::vector<std::int64_t> destinations;
        const char* title;
    };
    const Case cases[] = {
        { 0, { 8 }, { 8 }, "Transmit Program  Bank Factory 4" },
        { 0, { 2 }, { 0 }, "Transmit Program  Bank User 1" },
        { 1, { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, "Transmit All User Program  Banks" },
        { 2, { 5 }, { 5 }, "Transmit Factory Program  Banks" },
        { 3, { 0 }, { 0 }, "Transmit All User and Factory Program  Banks" },
        { 4, { 1, 5 }, { 1, 5 }, "Transmit Programs to Banks  U:2 ,  F:1 , " },
        { 7, { 1 }, { 1 }, ":" },
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.title);
        show(one.kind, one.sources, one.destinations, false, [&](TransmitWindow& window) {
            EXPECT_EQ(window.SType().text(), one.title);
            window.PushClose().click();
        });
    }
    EXPECT_EQ(windowsShown, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(sent().empty());
}

// An empty pair of lists, lists of unequal length and a missing destination list each stop
// ShowAndSend before a window opens, with one error line per call.
TEST_F(TransmitWindowTest, EmptyOrUnequalListsShowNothingAndSendNothing)
{
    filledBank(0);
    M_TRN::ShowAndSend(4, {}, {}, true);
    M_TRN::ShowAndSend(4, { 0, 1 }, { 0 }, true);
    M_TRN::ShowAndSend(0, { 0 }, {}, true);
    EXPECT_EQ(windowsShown, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(errors.lines().size(), 3u);
}

// At 20 ms per tick bank 1 goes out at 0 to 1960. A 300 ms pause follows the 99th tick, so bank 5
// starts at 99 × 20 + 300 = 2280 and the window closes at 2280 + 2280 = 4560. At 2279 the bar
// still shows 98. At 2280 it restarts at 0, and the status names destination 5 as F-1 and slot 0
// as P 01.
TEST_F(TransmitWindowTest, TwoBanksGoOutOnePerTickWithAPauseBetween)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    filledBank(1);
    filledBank(5);
    show(4, { 1, 5 }, { 1, 5 }, true, [&](TransmitWindow& window) {
        runUntil(2279);
        EXPECT_EQ(window.PBar().value(), 98);
        runUntil(2280);
        EXPECT_EQ(window.Stat().text(), "Writing  to: F-1 P 01   " + QString::fromStdString(name20("B5 P0")));
        EXPECT_EQ(window.PBar().value(), 0);
        EXPECT_FALSE(window.StartCom().isEnabled());
        runUntilClosed();
    });
    const std::vector<std::int64_t> times = sendTimes();
    ASSERT_EQ(times.size(), 198u);
    for (std::int64_t k = 0; k < 99; ++k) {
        EXPECT_EQ(times[static_cast<std::size_t>(k)], 20 * k) << k;
        EXPECT_EQ(times[static_cast<std::size_t>(99 + k)], 2280 + 20 * k) << k;
    }
    EXPECT_EQ(closedAt, 4560);
    // writes() lists (bank, slot) pairs in sending order, and slot() gives the editor's stored
    // data, which must equal the transfer bank's program.
    const std::vector<std::pair<int, int>> places = writes();
    for (int k = 0; k < 99; ++k) {
        EXPECT_EQ(places[static_cast<std::size_t>(k)], std::make_pair(1, k));
        EXPECT_EQ(places[static_cast<std::size_t>(99 + k)], std::make_pair(5, k));
        EXPECT_EQ(slot(1, k), Transmit_Support::at(1)->PRG[static_cast<std::size_t>(k)].GetData());
        EXPECT_EQ(slot(5, k), Transmit_Support::at(5)->PRG[static_cast<std::size_t>(k)].GetData());
    }
}

// Slot 1 holds a default program and slot 2 a 1023-byte image of zeros. Neither is written, yet
// each takes its 20 ms tick, so slot 3 goes out at 60 and only 97 sends are made. The window still
// closes at 99 × 20 + 300 = 2280, as it does after a full bank.
TEST_F(TransmitWindowTest, SlotWithoutAProgramShowsDotsWritesNothingAndStillTakesItsTick)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    BankClass& bank = filledBank(2);
    bank.PRG[1] = TZ_program();
    bank.PRG[2].SetData(TZ_program::Image(1023, 0));
    show(0, { 2 }, { 2 }, true, [&](TransmitWindow& window) {
        runUntil(20);
        EXPECT_EQ(window.Stat().text(), "...");
        EXPECT_EQ(window.PBar().value(), 1);
        runUntilClosed();
    });
    EXPECT_EQ(sent().size(), 97u);
    EXPECT_EQ(sendTimes()[1], 60);
    EXPECT_TRUE(slot(2, 1).empty());
    EXPECT_TRUE(slot(2, 2).empty());
    EXPECT_EQ(closedAt, 99 * 20 + 300);
}

// Without autostart nothing is sent in the first 1000 ms. The first click starts the first write
// at that same instant and disables Start. The second click, on the disabled button, adds nothing,
// so the count stays at 99 sends.
TEST_F(TransmitWindowTest, WithoutAutostartNothingGoesOutBeforeStartWhichStaysDisabled)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    filledBank(3);
    show(0, { 3 }, { 3 }, false, [&](TransmitWindow& window) {
        runUntil(1000);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(window.StartCom().isEnabled());
        window.StartCom().click();
        EXPECT_FALSE(window.StartCom().isEnabled());
        window.StartCom().click();
        runUntilClosed();
    });
    EXPECT_EQ(sent().size(), 99u);
    EXPECT_EQ(sendTimes().front(), 1000);
}

// Writes at 0, 20 … 100 make six sends by 105. Close then stops further writes, and the window
// goes at 105 + 20 = 125.
TEST_F(TransmitWindowTest, CloseWhileWritingStopsAndClosesOnePeriodLater)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    filledBank(3);
    show(0, { 3 }, { 3 }, true, [&](TransmitWindow& window) {
        runUntil(105);
        window.PushClose().click();
        runUntilClosed();
    });
    EXPECT_EQ(sent().size(), 6u);
    EXPECT_EQ(closedAt, 125);
}

// The close box, unlike the Close button, hides the window at once. The sends at 0, 20 and 40 are
// all there are, even after the clock runs on to 2000.
TEST_F(TransmitWindowTest, CloseBoxClosesAtOnceAndNothingMoreIsWritten)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    filledBank(3);
    show(0, { 3 }, { 3 }, true, [&](TransmitWindow& window) {
        runUntil(50);
        window.close();
        EXPECT_FALSE(window.isVisible());
        runUntil(2000);
    });
    EXPECT_EQ(closedAt, 50);
    EXPECT_EQ(sent().size(), 3u);
}

// Kind 0 takes only sources[0], so bank 1 is never written and the last write is bank 0 slot 98.
TEST_F(TransmitWindowTest, OneBankKindWritesOnlyItsFirstSource)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 5;
    filledBank(0);
    filledBank(1);
    show(0, { 0, 1 }, { 0, 1 }, true, [&](TransmitWindow&) { runUntilClosed(); });
    EXPECT_EQ(sent().size(), 99u);
    EXPECT_EQ(writes().back(), std::make_pair(0, 98));
}

// At 500 ms per tick bank 0 ends with its send at 98 × 500 = 49000, and at 49600 the close timer
// of the pause is running. Close then closes the window at 99 × 500 + 300 = 49800 instead of
// starting bank 1. All five destination banks are redrawn, and the receive flags set here are
// reset on close.
TEST_F(TransmitWindowTest, CloseInThePauseBetweenBanksStopsTheTransfer)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 500;
    for (std::int64_t bank = 0; bank < 5; ++bank)
        filledBank(bank);
    Program_Module::Receive_ON = true;
    MIDI_Module::Receive_TYPE = 3;
    show(1, { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 }, true, [&](TransmitWindow& window) {
        runUntil(49600);
        EXPECT_TRUE(window.controller().closeTimer().isActive());
        window.PushClose().click();
        runUntil(49800);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(sent().size(), 99u);
    EXPECT_EQ(sendTimes().back(), 49000);
    EXPECT_EQ(closedAt, 49800);
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 0, 1, 2, 3, 4 }));
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
}

// Each round unplugs the output first. Whether Start is clicked or autostart begins the transfer,
// the window stays open with the stop status and one "Check connection." prompt, and Close then
// hides it at once. now() is used because the clock carries on from the first round.
TEST_F(TransmitWindowTest, WithoutAnOutputStartSaysCheckConnectionAndWritesNothing)
{
    for (const bool autostart : { false, true }) {
        SCOPED_TRACE(autostart);
        world->unplug(synth);
        filledBank(3);
        prompts->expectMessage("Check connection.");
        show(0, { 3 }, { 3 }, autostart, [&](TransmitWindow& window) {
            if (!autostart)
                window.StartCom().click();
            runUntil(now() + 1000);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(window.Stat().text(), "Stopped: nothing was written.");
            window.PushClose().click();
            EXPECT_FALSE(window.isVisible());
        });
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(slot(3, 0).empty());
}

// Slot 30 of editor bank 3 holds PREVIOUS beforehand. By 29 × 20 = 580 slots 0 to 29 are out, and
// the next send then fails. The fire timer stops, and the status names destination 3 as U-4 and
// slot 30 as P 31. Slots 0 to 29 keep what was written, and slot 30 keeps PREVIOUS.
TEST_F(TransmitWindowTest, FailedSendStopsTheTransferWithOneMessage)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    const TZ_program previous = programNamed("PREVIOUS", 5);
    fillEditorSlot(3, 30, previous);
    filledBank(3);
    prompts->expectMessage("Check connection.");
    show(0, { 3 }, { 3 }, true, [&](TransmitWindow& window) {
        runUntil(29 * 20);
        ASSERT_EQ(sent().size(), 30u);
        world->failSendNumber(1);
        runUntil(5000);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.controller().fireTimer().isActive());
        EXPECT_EQ(window.Stat().text(), "Stopped: U-4 P 31 was not written.");
        window.PushClose().click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(sent().size(), 30u);
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(slot(3, k), Transmit_Support::at(3)->PRG[static_cast<std::size_t>(k)].GetData()) << k;
    EXPECT_EQ(slot(3, 30), previous.GetData());
}

} // namespace
