// The Send window: its queue builders, the paced send on the fake clock and
// what the editor's banks keep afterwards.
#include "TransferTestFixture.h"

#include "model/Declaration_Module.h"
#include "shell/TestSeams.h"
#include "sysex/LibraryClipboardLink.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// Send period in ms used throughout; without slow sends, message k leaves at k*80.
constexpr int kPeriod = 80;

class SendWindow : public TransferTest {
public:
    // Every test starts with the period at kPeriod and with the library clipboard in use.
    SendWindow()
    {
        WinPrgSend_supportModule::TimerSpoolPeriod = kPeriod;
        useLibraryClipboard();
    }

    // Four clipboard programs "PASTE 0" .. "PASTE 3".
    std::vector<TZ_program> fillClipboard(int count = 4)
    {
        std::vector<TZ_program> programs;
        for (int k = 0; k < count; ++k) {
            programs.push_back(programNamed("PASTE " + std::to_string(k), 100 + static_cast<unsigned>(k)));
            LibraryClipboardLink::slot.current().copy_Add_OneProgram(programs.back(), k == 0);
        }
        return programs;
    }

    // Pastes `count` clipboard programs into slots 40.. of bank 4, running
    // `script` while the window shows.
    std::vector<TZ_program> paste(int count, const std::function<void(WinPrgSend&)>& script)
    {
        // The script runs inside EXE_PasteToProgramBank while the window shows, before that call
        // returns; the target is bank 4, slots 40 to 40+count-1.
        std::vector<TZ_program> programs = fillClipboard(count);
        whenShown = [&](QDialog& dialog) { script(static_cast<WinPrgSend&>(dialog)); };
        WinPrgSend::EXE_PasteToProgramBank(40, 40 + count - 1, "line one", "line two", 4);
        return programs;
    }

    static std::vector<Bytes> messagesOf(const std::vector<Sent>& sent)
    {
        std::vector<Bytes> bytes;
        for (const Sent& message : sent)
            bytes.push_back(message.bytes);
        return bytes;
    }

    static QStringList rows(const WinPrgSend& window)
    {
        QStringList texts;
        for (int row = 0; row < window.LB().count(); ++row)
            texts << window.LB().item(row)->text();
        return texts;
    }

    static void clickOutsideTheControls(WinPrgSend& window)
    {
        // (442, 86) lies right of OK's edge at 361+75 = 436 and below the buttons' bottom at 62+20
        // = 82, so the click meets no control in either view.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(442, 86));
    }
};

TEST_F(SendWindow, IsAFixedModalPlainBoxWithItsControlsInPlace)
{
    bool checked = false;
    paste(2, [&](WinPrgSend& window) {
        EXPECT_EQ(window.windowTitle(), "Send");
        EXPECT_EQ(window.size(), QSize(449, 90));
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_TRUE(window.isModal());
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.Label_A().geometry(), QRect(0, 5, 436, 17));
        EXPECT_EQ(window.Label_B().geometry(), QRect(0, 32, 436, 18));
        EXPECT_EQ(window.Label_A().alignment(), Qt::AlignCenter);
        EXPECT_EQ(window.Label_A().text(), "line one");
        EXPECT_EQ(window.Label_B().text(), "line two");
        EXPECT_EQ(window.PushMORE().geometry(), QRect(13, 62, 75, 20));
        EXPECT_EQ(window.PushCAN().geometry(), QRect(274, 62, 75, 20));
        EXPECT_EQ(window.PushOK().geometry(), QRect(361, 62, 75, 20));
        EXPECT_EQ(window.PushMORE().text(), "&More");
        EXPECT_EQ(window.PushCAN().text(), "&Cancel");
        EXPECT_EQ(window.PushOK().text(), "&OK");
        EXPECT_TRUE(window.PushOK().isDefault());
        EXPECT_FALSE(window.LB().isVisible());
        EXPECT_FALSE(window.TM().isVisible());
        EXPECT_EQ(window.ButDone().geometry(), QRect(178, 350, 80, 22));
        EXPECT_EQ(window.ButDone().text(), "DONE");

        // More switches the window between 449x90 and 449x400, showing or hiding the interval
        // slider, its button, the list and Done.
        window.PushMORE().click();
        EXPECT_EQ(window.size(), QSize(449, 400));
        EXPECT_TRUE(window.TM().isVisible());
        EXPECT_TRUE(window.ButTM().isVisible());
        EXPECT_TRUE(window.LB().isVisible());
        EXPECT_TRUE(window.ButDone().isVisible());
        EXPECT_EQ(window.intTM().text(), "Interval ");
        EXPECT_EQ(window.intTM().geometry(), QRect(36, 116, 74, 18));
        EXPECT_EQ(window.TM().geometry(), QRect(122, 121, 100, 16));
        EXPECT_EQ(window.ButTM().geometry(), QRect(234, 115, 80, 22));
        EXPECT_EQ(window.LB().geometry(), QRect(20, 149, 409, 189));
        EXPECT_EQ(window.TM().minimum(), 1);
        EXPECT_EQ(window.TM().maximum(), 1000);
        EXPECT_EQ(window.TM().pageStep(), 20);
        EXPECT_FALSE(window.TM().hasTracking());
        // The interval button shows the current TimerSpoolPeriod followed by " mS".
        EXPECT_EQ(window.ButTM().text(), "80 mS");

        window.PushMORE().click();
        EXPECT_EQ(window.size(), QSize(449, 90));
        EXPECT_FALSE(window.LB().isVisible());
        window.PushCAN().click();
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(SendWindow, FreshWindowShowsDashesUntilItsLinesAreSet)
{
    // Built directly, with no EXE_ call to set its lines, the window keeps placeholder text.
    WinPrgSend window;
    EXPECT_EQ(window.Label_A().text(), "-");
    EXPECT_EQ(window.Label_B().text(), "-");
}

TEST_F(SendWindow, PasteQueuesOneWriteMessagePerClipboardProgramInOrder)
{
    std::vector<TZ_program> programs = paste(4, [&](WinPrgSend& window) {
        const std::vector<ProgramWriteEntry>& queue = window.controller().entries();
        ASSERT_EQ(queue.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(queue[k].message.size(), 1184u);
            // Byte 9 is 0x02 for every slot write, byte 10 the bank 4 and byte 11 the slot, 0x28
            // (40) plus k.
            EXPECT_EQ(static_cast<std::uint8_t>(queue[k].message[9]), 0x02);
            EXPECT_EQ(static_cast<std::uint8_t>(queue[k].message[10]), 0x04);
            EXPECT_EQ(static_cast<std::uint8_t>(queue[k].message[11]), 0x28 + k);
        }
        // Captions number slots from one, so index 40 shows as 41, and the program name is padded
        // to 20 characters.
        EXPECT_EQ(queue[0].caption, "Transmitting... U-5: 41  " + name20("PASTE 0"));
        EXPECT_EQ(queue[3].caption, "Transmitting... U-5: 44  " + name20("PASTE 3"));
        window.PushCAN().click();
    });
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(SendWindow, InitialiseAndLibraryWritesQueueTheirSlotsInListOrder)
{
    TZ_program initial;
    initial.INITIALIZE();
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        const std::vector<ProgramWriteEntry>& queue = window.controller().entries();
        ASSERT_EQ(queue.size(), 2u);
        // Entries keep the order of the slot list, 17 before 3, and each holds a freshly
        // initialised program.
        EXPECT_EQ(queue[0].bank, 9);
        EXPECT_EQ(queue[0].slot, 17);
        EXPECT_EQ(queue[1].slot, 3);
        EXPECT_EQ(queue[0].kept.GetData(), initial.GetData());
        EXPECT_EQ(queue[1].kept.GetData(), initial.GetData());
        EXPECT_EQ(static_cast<std::uint8_t>(queue[1].message[11]), 3);
        window.PushCAN().click();
    };
    WinPrgSend::EXE_Initialize_Programs_In_Bank(9, "a", "b", { 17, 3 });

    const TZ_program eight = programNamed("RECORD 8", 8);
    const TZ_program two = programNamed("RECORD 2", 2);
    std::vector<std::pair<std::int64_t, std::int64_t>> asked;
    // libraryRecords takes the place of the library lookup: it logs each (record, category) pair
    // asked for and returns record 8's program for 8 and record 2's for anything else.
    TestSeams::libraryRecords = [&](std::int64_t record, std::int64_t category) {
        asked.emplace_back(record, category);
        return std::optional<TZ_program::Image>((record == 8 ? eight : two).GetData());
    };
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        const std::vector<ProgramWriteEntry>& queue = window.controller().entries();
        ASSERT_EQ(queue.size(), 2u);
        EXPECT_EQ(queue[0].slot, 20);
        EXPECT_EQ(queue[0].kept.GetData(), eight.GetData());
        EXPECT_EQ(queue[1].slot, 21);
        EXPECT_EQ(queue[1].kept.GetData(), two.GetData());
        window.PushCAN().click();
    };
    WinPrgSend::EXE_WriteProgramsFromLib(20, 21, 5, "a", "b", { 8, 2 }, 2);
    // Records are fetched in list order, each from category 5.
    EXPECT_EQ(asked, (std::vector<std::pair<std::int64_t, std::int64_t>> { { 8, 5 }, { 2, 5 } }));
    EXPECT_EQ(windowsShown, 2);
    TestSeams::libraryRecords.clear();
}

TEST_F(SendWindow, PreparedCopyStaysAsItWasWhenTheSourceChangesAfterwards)
{
    paste(2, [&](WinPrgSend& window) {
        // kept is the copy made when the queue was built, so changing the clipboard afterwards
        // does not reach it.
        const Bytes before = window.controller().entries()[0].kept.GetData();
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(programNamed("OTHER", 7), true);
        EXPECT_EQ(window.controller().entries()[0].kept.GetData(), before);
        window.PushCAN().click();
    });
}

TEST_F(SendWindow, EmptyRangeShowsTheWindowAndOkSendsNothing)
{
    // Slots 5 to 4 make an empty range, and an empty slot list does too; both still show the
    // window.
    for (const bool emptyList : { false, true }) {
        SCOPED_TRACE(emptyList);
        whenShown = [&](QDialog& dialog) {
            auto& window = static_cast<WinPrgSend&>(dialog);
            EXPECT_TRUE(window.controller().entries().empty());
            window.PushMORE().click();
            window.PushOK().click();
            // With nothing queued, OK neither sends nor reaches the finish that shows Done, and
            // the window stays until Cancel.
            EXPECT_FALSE(window.ButDone().isVisible());
            runUntil(now() + 500);
            EXPECT_TRUE(window.isVisible());
            window.PushCAN().click();
        };
        if (emptyList)
            WinPrgSend::EXE_Initialize_Programs_In_Bank(2, "a", "b", {});
        else
            WinPrgSend::EXE_PasteToProgramBank(5, 4, "a", "b", 2);
    }
    EXPECT_EQ(windowsShown, 2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SendWindow, BadAddressOrSourceQueuesNothingAndShowsNoWindow)
{
    struct Case {
        const char* what;
        std::function<void()> build;
    };
    TZ_program noImage;
    TZ_program shortImage;
    shortImage.SetData(TZ_program::Image(1000, 1));
    fillClipboard(2);
    // Each case is refused before any window opens: slot 99 or a negative slot, bank 10 or a
    // negative bank, a paste range reaching 99, three slots for two clipboard programs, a missing
    // library record, and a clipboard image of 1000 bytes.
    const std::vector<Case> cases = {
        { "slot 99",
            [] {
                WinPrgSend::EXE_Initialize_Programs_In_Bank(0, "a", "b", { 3, 99 });
            } },
        { "negative slot", [] { WinPrgSend::EXE_Initialize_Programs_In_Bank(0, "a", "b", { -1 }); } },
        { "bank 10", [] { WinPrgSend::EXE_Initialize_Programs_In_Bank(10, "a", "b", { 3 }); } },
        { "negative bank", [] { WinPrgSend::EXE_PasteToProgramBank(0, 1, "a", "b", -1); } },
        { "paste past 98", [] { WinPrgSend::EXE_PasteToProgramBank(98, 99, "a", "b", 0); } },
        { "more slots than clipboard programs", [] { WinPrgSend::EXE_PasteToProgramBank(0, 2, "a", "b", 0); } },
        { "no such library record", [] { WinPrgSend::EXE_WriteProgramsFromLib(0, 0, 1, "a", "b", { 4 }, 0); } },
        { "short image",
            [&] {
                LibraryClipboardLink::slot.current().copy_Add_OneProgram(shortImage, true);
                WinPrgSend::EXE_PasteToProgramBank(0, 0, "a", "b", 0);
            } },
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const std::size_t linesBefore = errors.lines().size();
        one.build();
        EXPECT_EQ(windowsShown, 0);
        // Each refusal adds exactly one error line.
        EXPECT_EQ(errors.lines().size(), linesBefore + 1);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(SendWindow, MessagesLeaveOnePeriodApartAndTheCopiesAreStoredAtTheFinish)
{
    const std::vector<TZ_program> programs = paste(4, [&](WinPrgSend& window) {
        window.PushOK().click();
        // At 319 ms the fourth message, sent at 240, is still within its period, so nothing is
        // stored; at 320 the window closes and all four copies are stored together.
        runUntil(319);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(slot(4, 40).empty());
        runUntil(320);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t> { 0, 80, 160, 240 }));
    EXPECT_EQ(closedAt, 320);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(slot(4, 40 + k), programs[static_cast<std::size_t>(k)].GetData()) << k;
    // Each stored slot redraws its bank, and the close once more.
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 4, 4, 4, 4, 4 }));
}

TEST_F(SendWindow, PeriodCountsFromTheReturnOfEachPacedSend)
{
    letSendsTakeTime();
    paste(3, [&](WinPrgSend& window) {
        window.PushOK().click();
        runUntilClosed();
    });
    // 1184 bytes in pieces of 3 with 1 ms after each: 395 ms a message.
    constexpr std::int64_t send = 395;
    // Each message leaves 395+80 ms after the one before, and the window closes one period after
    // the third send returns, at 3*395+3*80 = 1425.
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t> { 0, send + kPeriod, 2 * (send + kPeriod) }));
    EXPECT_EQ(closedAt, 3 * send + 3 * kPeriod);
}

TEST_F(SendWindow, ExtendedViewWaitsForDoneOrCancelWhichStoreButAClickDoesNot)
{
    enum class Ending { Done, Cancel, Click };
    for (const Ending ending : { Ending::Done, Ending::Cancel, Ending::Click }) {
        SCOPED_TRACE(static_cast<int>(ending));
        // Slot 40 and the close time are reset so each ending starts from an empty slot and no
        // recorded close.
        Declaration_Module::QVM_PROG[4][40].reset();
        closedAt.reset();
        const std::vector<TZ_program> programs = paste(3, [&](WinPrgSend& window) {
            window.PushMORE().click();
            window.PushOK().click();
            EXPECT_FALSE(window.ButDone().isVisible());
            // Sends leave at 0, 80 and 160; Done appears only at 240, one period after the last,
            // and the window then waits instead of closing.
            runUntil(now() + 3 * kPeriod - 1);
            EXPECT_FALSE(window.ButDone().isVisible());
            runUntil(now() + 1);
            EXPECT_TRUE(window.ButDone().isVisible());
            runUntil(now() + 1000);
            ASSERT_TRUE(window.isVisible());
            if (ending == Ending::Done)
                window.ButDone().click();
            else if (ending == Ending::Cancel)
                window.PushCAN().click();
            else
                clickOutsideTheControls(window);
            EXPECT_FALSE(window.isVisible());
        });
        if (ending == Ending::Click)
            EXPECT_TRUE(slot(4, 40).empty());
        else
            EXPECT_EQ(slot(4, 40), programs[0].GetData());
        EXPECT_EQ(redrawn.back(), 4);
    }
}

TEST_F(SendWindow, OneEntryIsSentStoredAndClosedAtOnceInEitherView)
{
    for (const bool extended : { false, true }) {
        SCOPED_TRACE(extended);
        closedAt.reset();
        const std::int64_t start = now();
        const std::vector<TZ_program> programs = paste(1, [&](WinPrgSend& window) {
            // With one entry, the send, store and close all happen inside the OK click, so no time
            // passes and Done is never needed, even in the extended view.
            if (extended)
                window.PushMORE().click();
            window.PushOK().click();
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(closedAt, start);
        EXPECT_EQ(slot(4, 40), programs[0].GetData());
    }
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(SendWindow, SliderMovedDuringASendSetsTheNextGap)
{
    paste(3, [&](WinPrgSend& window) {
        window.PushMORE().click();
        window.PushOK().click();
        // At 10 ms the 80 ms gap to the second message is already armed; 200 applies from then on,
        // so the third message leaves at 80+200 = 280.
        runUntil(10);
        window.TM().setValue(200);
        EXPECT_EQ(window.ButTM().text(), "200 mS");
        EXPECT_EQ(WinPrgSend_supportModule::TimerSpoolPeriod, 200);
        runUntilClosed(5000);
        window.ButDone().click();
    });
    // The gap already armed stays; the next one takes the new period.
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t> { 0, 80, 280 }));
}

TEST_F(SendWindow, FirstWindowOfTheRunBringsThePeriodIntoRangeWithItsOwnSlider)
{
    struct Case {
        const char* what;
        std::int64_t periodBefore;
        bool transmitFirst;
        int sliderShows;
    };
    // A period of 0 or 1001 is outside the slider's 1 to 1000 range: a Send window replaces it
    // with 150, while a Transmit window built first sets 250, which the Send window keeps; 1000 is
    // in range and stays.
    const Case cases[] = {
        { "send first", 0, false, 150 },
        { "transmit first", 0, true, 250 },
        { "above the range", 1001, false, 150 },
        { "in range", 1000, false, 1000 },
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        WinPrgSend_supportModule::TimerSpoolPeriod = one.periodBefore;
        if (one.transmitFirst) {
            // Only construction matters; the Transmit window is destroyed at the end of this
            // block.
            const TransmitWindow transmit;
        }
        WinPrgSend window;
        EXPECT_EQ(window.TM().value(), one.sliderShows);
        EXPECT_EQ(window.ButTM().text(), QString::number(one.sliderShows) + " mS");
        EXPECT_EQ(WinPrgSend_supportModule::TimerSpoolPeriod, one.sliderShows);
    }
}

TEST_F(SendWindow, LinesNameWhereEachMessageWentAndTheSecondLineGoesAtMessageOne)
{
    const TZ_program program = programNamed("ZERO", 3);
    LibraryClipboardLink::slot.current().copy_Add_OneProgram(program, true);
    LibraryClipboardLink::slot.current().copy_Add_OneProgram(programNamed("ONE", 4), false);
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        window.PushMORE().click();
        window.PushOK().click();
        // The first line joins the destination with the queue caption, and each message adds that
        // same line as a list row; bank 7, slots 0 and 1 show as F-3: 1 and F-3: 2.
        const QString first = "To:  F-3: 1  Transmitting... F-3: 1  " + QString::fromStdString(name20("ZERO"));
        EXPECT_EQ(window.Label_A().text(), first);
        EXPECT_EQ(rows(window), QStringList { first });
        EXPECT_EQ(window.Label_B().text(), "second");
        runUntil(kPeriod);
        EXPECT_EQ(
            window.Label_A().text(), "To:  F-3: 2  Transmitting... F-3: 2  " + QString::fromStdString(name20("ONE")));
        EXPECT_EQ(window.Label_B().text(), "");
        EXPECT_EQ(rows(window).size(), 2);
        runUntil(2 * kPeriod);
        window.ButDone().click();
    };
    WinPrgSend::EXE_PasteToProgramBank(0, 1, "first", "second", 7);
}

TEST_F(SendWindow, OkDuringASendStartsAgainAndCancelOrAClickDoNothing)
{
    paste(3, [&](WinPrgSend& window) {
        window.PushMORE().click();
        window.PushOK().click();
        // Cancel and an outside click during a send leave it running; OK at 90 ms restarts from
        // the first entry, clearing the list to one row.
        runUntil(kPeriod);
        EXPECT_EQ(rows(window).size(), 2);
        window.PushCAN().click();
        clickOutsideTheControls(window);
        EXPECT_TRUE(window.isVisible());
        runUntil(kPeriod + 10);
        window.PushOK().click();
        EXPECT_EQ(rows(window).size(), 1);
        runUntil(kPeriod + 10 + 3 * kPeriod);
        EXPECT_TRUE(window.ButDone().isVisible());
        window.ButDone().click();
    });
    const std::vector<Sent> messages = sent();
    ASSERT_EQ(messages.size(), 5u);
    // 0 and 80 come from the first run, then 90, 170 and 250 from the restart, whose first message
    // repeats message 0.
    EXPECT_EQ(sendTimes(), (std::vector<std::int64_t> { 0, 80, 90, 170, 250 }));
    EXPECT_EQ(messages[2].bytes, messages[0].bytes);
}

TEST_F(SendWindow, CancelBeforeOkStoresNothingAndRedrawsTheDestination)
{
    const TZ_program before = programNamed("BEFORE", 9);
    fillEditorSlot(4, 40, before);
    // Cancel before OK still redraws bank 4 once but writes no slot, so slot 40 keeps BEFORE.
    paste(2, [&](WinPrgSend& window) { window.PushCAN().click(); });
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(slot(4, 40), before.GetData());
    EXPECT_TRUE(slot(4, 41).empty());
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 4 }));
}

TEST_F(SendWindow, CopiesGoToTheBankTheMessagesNamedWhenTheCurrentBankChanges)
{
    Program_Module::Cur_SBn = 4;
    const std::vector<TZ_program> programs = paste(3, [&](WinPrgSend& window) {
        window.PushOK().click();
        runUntil(kPeriod);
        // Changing the current bank mid-send does not move the copies; each goes to bank 4, the
        // bank its message addressed.
        Program_Module::Cur_SBn = 1;
        runUntilClosed();
    });
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slot(4, 40 + k), programs[static_cast<std::size_t>(k)].GetData());
        EXPECT_TRUE(slot(1, 40 + k).empty());
    }
    EXPECT_EQ(redrawn.back(), 4);
}

TEST_F(SendWindow, WithoutAnOutputOkSaysCheckConnectionAndSendsAndStoresNothing)
{
    // Without an output, OK shows the connection message and leaves the window open with nothing
    // sent or stored.
    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    paste(3, [&](WinPrgSend& window) {
        window.PushOK().click();
        runUntil(1000);
        EXPECT_TRUE(window.isVisible());
        window.PushCAN().click();
    });
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(slot(4, 40).empty());
}

TEST_F(SendWindow, FailedSendStopsThereAndOnlyTheSentProgramsAreStored)
{
    const TZ_program previous = programNamed("PREVIOUS", 11);
    std::vector<TZ_program> programs;
    // Forty programs for slots 0 to 39 of bank 2; slot 30 already holds PREVIOUS.
    for (int k = 0; k < 40; ++k) {
        programs.push_back(programNamed('P' + std::to_string(k), 200 + static_cast<unsigned>(k)));
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(programs.back(), k == 0);
    }
    fillEditorSlot(2, 30, previous);
    prompts->expectMessage("Check connection.");
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        window.PushOK().click();
        // Sends at 0 through 29*80 = 2320 make 30 messages, and the next send after
        // failSendNumber(1) fails, so the count stays at 30.
        runUntil(29 * kPeriod);
        ASSERT_EQ(sent().size(), 30u);
        world->failSendNumber(1);
        runUntil(40 * kPeriod);
        EXPECT_TRUE(window.isVisible());
        // After the failure the spool timer stops and the window stays open, yet the 30 programs
        // already sent are stored at once.
        EXPECT_FALSE(window.controller().spoolTimer().isActive());
        EXPECT_EQ(slot(2, 29), programs[29].GetData());
        window.PushCAN().click();
    };
    WinPrgSend::EXE_PasteToProgramBank(0, 39, "a", "b", 2);
    EXPECT_EQ(sent().size(), 30u);
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(slot(2, k), programs[static_cast<std::size_t>(k)].GetData()) << k;
    // Slot 30, whose send failed, keeps its previous program, and slot 31 stays empty.
    EXPECT_EQ(slot(2, 30), previous.GetData());
    EXPECT_TRUE(slot(2, 31).empty());
}

} // namespace
