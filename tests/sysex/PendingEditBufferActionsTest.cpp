/*
 * Checks the actions that wait for the instrument's edit-buffer dump. Each starter raises a
 * WRITE_ADD flag, sends the edit-buffer request and starts a watchdog. The next received dump then
 * runs each raised action once, in a fixed order, lowering each flag before its action runs. If no
 * dump arrives in time, the watchdog reports "Check connection." and lowers the flags. Logging
 * replacements for the phantom banks and the library clipboard record each call, together with the
 * flags still raised and the number of prompts shown, so the tests can check order and timing.
 */
#include "sysex/PendingEditBufferActions.h"
#include "FakeTickClock.h"
#include "FileFrontEndFixture.h"
#include "model/Declaration_Module.h"
#include "model/EditBufferWaits.h"
#include "model/PhantomLink.h"
#include "shell/OneShotTimer.h"
#include "sysex/EditBufferActionHooks.h"
#include "sysex/FileFrontEndSetup.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <stdexcept>

using namespace FileTestSupport;
using namespace RUD_MIDI_Module;
using Declaration_Module::EVL_EDIT;

namespace {

// The phantom banks and the clipboard as the actions meet them: each call
// goes into the fixture's log with the number of prompts shown before it and
// the flags that were still raised.
class LoggingPhantom : public PhantomLink {
public:
    explicit LoggingPhantom(std::function<void(const std::string&)> log)
        : log_(std::move(log))
    {
    }
    // Records the call and returns the configurable answer, so a test can make the phantom banks
    // refuse.
    bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask) override
    {
        log_("phantom " + name + " " + std::to_string(category) + (ask ? " ask" : ""));
        return answer;
    }
    const TZ_program* PHAN_P(std::int64_t) const override { return nullptr; }
    bool answer = true;

private:
    std::function<void(const std::string&)> log_;
};

class LoggingClipboard : public LibraryClipboardLink {
public:
    explicit LoggingClipboard(std::function<void(const std::string&)> log)
        : log_(std::move(log))
    {
    }
    void copy_Add_OneProgram(const TZ_program& program, bool clear) override
    {
        log_("clipboard " + program.trimName() + (clear ? " clear" : ""));
        // With clear set, the clipboard is emptied first, so it holds only this program.
        if (clear)
            kept.clear();
        // CopyFrom gives the clipboard its own copy, which a later edit-buffer change cannot
        // alter.
        kept.emplace_back().CopyFrom(program);
    }

    std::vector<TZ_program> kept;

private:
    std::function<void(const std::string&)> log_;
};

class PendingActions : public FileFrontEndTest {
protected:
    PendingActions()
    {
        FileFrontEndSetup::connect();
        // The write dialog is replaced by a log entry, so reaching it is visible without a window.
        EditBufferActionHooks::showWriteDialog = [this] { log("write dialog"); };
    }
    ~PendingActions() override
    {
        // The installed links point into this fixture's objects, so they are removed before those
        // are destroyed; otherwise a later test would reach freed objects.
        PhantomLink::slot.install(nullptr);
        LibraryClipboardLink::slot.install(nullptr);
    }

    // What an action saw when it ran: the prompts shown before it and the
    // flags still raised.
    void log(const std::string& what)
    {
        std::string flags;
        // Letters P, W, C, S mark the flags still raised, and "-" marks a lowered one.
        flags += WRITE_ADD_toPHAN ? "P" : "-";
        flags += WRITE_ADD_toWRITE ? "W" : "-";
        flags += WRITE_ADD_toCOPY ? "C" : "-";
        flags += WRITE_ADD_toSAVE ? "S" : "-";
        actions.push_back(what + " | " + flags + " | " + std::to_string(prompts->shown().size()));
    }

    void useLoggingLinks()
    {
        phantom = std::make_unique<LoggingPhantom>([this](const std::string& what) { log(what); });
        clipboard = std::make_unique<LoggingClipboard>([this](const std::string& what) { log(what); });
        PhantomLink::slot.install(phantom.get());
        LibraryClipboardLink::slot.install(clipboard.get());
    }

    void receive(const Image& image) { RUD_MIDI_Module::MIDIExclRec(editBufferDump(image)); }

    static bool anyRaised()
    {
        return WRITE_ADD_toLIB || WRITE_ADD_toPHAN || WRITE_ADD_toCOPY || WRITE_ADD_toSAVE || WRITE_ADD_toWRITE;
    }

    // The fake clock starts at tick 5000 and moves only when a test advances it.
    FakeTickClock clock { 5000 };
    std::vector<std::string> actions;
    std::unique_ptr<LoggingPhantom> phantom;
    std::unique_ptr<LoggingClipboard> clipboard;
};

} // namespace

TEST_F(PendingActions, AStarterRaisesItsFlagRequestsTheEditBufferAndRestartsTheWatchdog)
{
    const Bytes request = bytes({ 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x06, 0xF7 });

    req_DUMP_toCOPY();
    EXPECT_TRUE(WRITE_ADD_toCOPY);
    // A starter restarts the online timer and sends one request packet.
    EXPECT_EQ(events, (std::vector<std::string> { "online timer", "packet" }));
    EXPECT_EQ(sentMessages(), std::vector<Bytes> { request });
    EXPECT_TRUE(PendingEditBufferActions::standInWatchdogActive());

    // A new request counts the period afresh.
    clock.advance(600);
    req_DUMP_toSAVE();
    // 999 ms after the second request (1599 ms after the first) the watchdog is still pending, so
    // the second request restarted the timing.
    clock.advance(999);
    PendingEditBufferActions::fireStandInWatchdogIfDue();
    EXPECT_TRUE(PendingEditBufferActions::standInWatchdogActive());
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_EQ(sentMessages(), std::vector<Bytes>(2, request));

    // A window that installed its watchdog is started instead of the stand-in.
    int windowStarts = 0;
    // With a window watchdog set, each starter calls it; it is reset to nullptr afterwards so
    // later tests use the default watchdog again.
    EditBufferWatchdog::start = [&] { ++windowStarts; };
    req_DUMP_toPHAN();
    req_DUMP_toWRITE();
    EXPECT_EQ(windowStarts, 2);
    EditBufferWatchdog::start = nullptr;
    EXPECT_TRUE(WRITE_ADD_toPHAN && WRITE_ADD_toWRITE && WRITE_ADD_toCOPY && WRITE_ADD_toSAVE);
}

TEST_F(PendingActions, CopyAndSaveFillTheClipboardWithACopyThenOfferTheFile)
{
    const Image image = namedImage(1, "Pad.1: Soft");
    LoggingClipboard clipboard([](const std::string&) {});
    LibraryClipboardLink::slot.install(&clipboard);
    req_DUMP_toSAVE();
    req_DUMP_toCOPY();
    prompts->expectSaveFile(path("Pad"));

    // The dump runs copy before save: the clipboard gets the image, then the save dialog writes it
    // as an edit-buffer dump.
    receive(image);

    const std::vector<TZ_program>& clipboardEntries = clipboard.kept;
    ASSERT_EQ(clipboardEntries.size(), 1u);
    EXPECT_EQ(*clipboardEntries[0].Data, image);
    ASSERT_EQ(prompts->shown().size(), 1u);
    EXPECT_EQ(prompts->shown()[0].file.title, "Save Vovaze AS-1 Program");
    EXPECT_EQ(prompts->shown()[0].file.suggestedName, "Pad 1  Soft");
    EXPECT_EQ(contentOf("Pad.qvm5_prg"), SysexMessages::editBufferDump(image));
    EXPECT_FALSE(anyRaised());

    // The clipboard holds its own copy: a later edit leaves it alone.
    (*EVL_EDIT.Data)[10] ^= 1;
    EXPECT_EQ(*clipboardEntries[0].Data, image);
}

TEST_F(PendingActions, AllFourRunOnOneDumpInTheirOrderEachFlagLoweredFirst)
{
    useLoggingLinks();
    // The surrounding spaces test the trimming: the actions see "Four Actions", and byte 106
    // carries the category 7.
    Image image = namedImage(2, "  Four Actions  ");
    image[106] = 7;
    req_DUMP_toSAVE();
    req_DUMP_toCOPY();
    req_DUMP_toWRITE();
    req_DUMP_toPHAN();
    // The save dialog is cancelled, yet it still counts as the one prompt shown.
    prompts->expectSaveFile(std::nullopt);

    receive(image);

    // Requested as save, copy, write, phantom, but run as phantom, write, clipboard, save. Each
    // log line shows its own flag already lowered, and the prompt count 0 shows the save dialog
    // comes last.
    EXPECT_EQ(actions,
        (std::vector<std::string> {
            "phantom Four Actions 7 ask | -WCS | 0",
            "write dialog | --CS | 0",
            "clipboard Four Actions clear | ---S | 0",
        }));
    ASSERT_EQ(prompts->shown().size(), 1u);
    EXPECT_EQ(prompts->shown()[0].file.suggestedName, "Four Actions");
    EXPECT_EQ(*EVL_EDIT.Data, image);
    EXPECT_FALSE(anyRaised());
}

TEST_F(PendingActions, AFailedOrRefusedActionDoesNotStopTheOnesAfterIt)
{
    useLoggingLinks();
    // The phantom banks refuse and the write dialog throws; the clipboard action must still run.
    phantom->answer = false;
    EditBufferActionHooks::showWriteDialog = [] { throw std::runtime_error("write dialog failed"); };
    req_DUMP_toPHAN();
    req_DUMP_toWRITE();
    req_DUMP_toCOPY();

    testing::internal::CaptureStderr();
    receive(namedImage(3, "Goes On"));
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(actions,
        (std::vector<std::string> { "phantom Goes On 3 ask | -WC- | 0", "clipboard Goes On clear | ---- | 0" }));
    // The thrown error is printed to stderr rather than propagated.
    EXPECT_NE(errors.find("write dialog failed"), std::string::npos) << errors;
    EXPECT_FALSE(anyRaised());
}

TEST_F(PendingActions, TheSameStarterTwiceRunsItsActionOnceAndANewDumpRunsNothing)
{
    useLoggingLinks();
    req_DUMP_toCOPY();
    // A second identical request raises the same flag again, so one dump runs the copy once.
    req_DUMP_toCOPY();
    receive(namedImage(4, "Once"));
    // The second dump finds no flag raised and only replaces the edit buffer.
    receive(namedImage(5, "Nothing Waits"));

    EXPECT_EQ(actions, std::vector<std::string> { "clipboard Once clear | ---- | 0" });
    EXPECT_EQ(EVL_EDIT.trimName(), "Nothing Waits");
}

TEST_F(PendingActions, ASilentInstrumentIsReportedOncePerKindOfWaitingAction)
{
    useLoggingLinks();
    struct Case {
        const char* what;
        std::vector<bool*> flags;
        int messages;
    };
    // The counts show one report for phantom with copy and one for write with save; copy with
    // save, or all four, give two reports.
    const std::vector<Case> cases = {
        { "copy", { &WRITE_ADD_toCOPY }, 1 },
        { "phantom and copy", { &WRITE_ADD_toPHAN, &WRITE_ADD_toCOPY }, 1 },
        { "save", { &WRITE_ADD_toSAVE }, 1 },
        { "write and save", { &WRITE_ADD_toWRITE, &WRITE_ADD_toSAVE }, 1 },
        { "copy and save", { &WRITE_ADD_toCOPY, &WRITE_ADD_toSAVE }, 2 },
        { "all four", { &WRITE_ADD_toPHAN, &WRITE_ADD_toWRITE, &WRITE_ADD_toCOPY, &WRITE_ADD_toSAVE }, 2 },
        { "the library flag nothing raises", { &WRITE_ADD_toLIB }, 1 },
    };
    for (const Case& c : cases) {
        for (bool* flag : c.flags) {
            PendingEditBufferActions::request(*flag);
        }
        for (int k = 0; k < c.messages; ++k) {
            prompts->expectMessage("Check connection.");
        }
        // Advancing 1000 ms makes the watchdog due.
        clock.advance(1000);
        PendingEditBufferActions::fireStandInWatchdogIfDue();
        EXPECT_TRUE(prompts->allShown()) << c.what;
        EXPECT_FALSE(anyRaised()) << c.what;
        EXPECT_FALSE(PendingEditBufferActions::standInWatchdogActive()) << c.what;
    }

    // A late dump only becomes the edit buffer.
    receive(namedImage(6, "Late Dump"));
    EXPECT_EQ(EVL_EDIT.trimName(), "Late Dump");
    EXPECT_TRUE(actions.empty());

    // A watchdog that expires after the dump has nothing to report.
    req_DUMP_toCOPY();
    receive(namedImage(7, "In Time"));
    const std::size_t shown = prompts->shown().size();
    clock.advance(1000);
    PendingEditBufferActions::fireStandInWatchdogIfDue();
    EXPECT_EQ(prompts->shown().size(), shown);
    ASSERT_EQ(actions.size(), 1u);
    // Only the prefix is compared, since the prompt count at the end depends on the earlier cases.
    EXPECT_EQ(actions[0].rfind("clipboard In Time clear | ---- |", 0), 0u) << actions[0];
}

// A test that drives the window timers by hand drives the stand-in with
// them: no real timer can fire it behind the test's back (as one did in
// tests slowed by a loaded machine), and the tick clock fires it in time.
TEST_F(PendingActions, TheStandInWatchdogRunsByHandWithTheWindowTimers)
{
    // The guard switches hand driving back off even if an assertion ends the test early.
    struct HandDriven {
        HandDriven() { OneShotTimer::driveByHand(true); }
        ~HandDriven() { OneShotTimer::driveByHand(false); }
    } handDriven;
    req_DUMP_toCOPY();
    // One tick before kWatchdogMs the watchdog has not fired; the next tick fires it.
    clock.advance(PendingEditBufferActions::kWatchdogMs - 1);
    OneShotTimer::fireDue();
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_TRUE(WRITE_ADD_toCOPY);

    prompts->expectMessage("Check connection.");
    clock.advance(1);
    OneShotTimer::fireDue();
    EXPECT_TRUE(prompts->allShown());
    EXPECT_FALSE(anyRaised());
    EXPECT_FALSE(PendingEditBufferActions::standInWatchdogActive());
}

TEST_F(PendingActions, WithoutPhantomBanksOrWriteDialogNothingIsAddedAndEachSaysWhy)
{
    // With no write-dialog hook and no phantom link installed, neither action can run; the dump
    // still becomes the edit buffer.
    EditBufferActionHooks::showWriteDialog = nullptr;
    req_DUMP_toPHAN();
    req_DUMP_toWRITE();
    Image image = namedImage(8, " Recorded ");
    image[106] = 12;

    testing::internal::CaptureStderr();
    receive(image);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(EVL_EDIT.GetData(), image);
    // The link in place when none is installed refuses additions and has no programs.
    EXPECT_FALSE(PhantomLink::slot.current().EXE_AddCurrentProg("Recorded", 12, false));
    EXPECT_EQ(PhantomLink::slot.current().PHAN_P(0), nullptr);
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_FALSE(WRITE_ADD_toPHAN || WRITE_ADD_toWRITE);
    EXPECT_NE(errors.find("\"Recorded\" was not added: the phantom banks are not available"), std::string::npos)
        << errors;
    // Exactly two stderr lines appear, one for each action that could not run.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
}
