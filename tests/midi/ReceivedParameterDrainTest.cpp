/*
 * Feeds received NRPN pairs and bank and program selections through the input fixture into the
 * queue MIDI_Module::PRMC, then runs the drain that applies them. The tests cover pair order, undo
 * records, range clamping, routing to the global page and quick programs, program loading, the
 * recording notice, queue capacity, nested drains and event-loop yields. Helpers pick real program
 * parameters from the PAMP table and their descriptors rather than fixed indices. Receivers are
 * fixture hooks that log into calls, and PAR_ON, GONOT, PRMC.Count() and drainArmed() show the
 * drain's state once it finishes.
 */
#include "MidiInputFixture.h"

#include "model/DescriptorValues.h"
#include "model/SequencerOnOff.h"
#include "shell/EventLoopYield.h"

#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

using Drain = ReceivedParameterDrain;

// One program parameter as a test sees it: the NRPN that reaches it, its index in the edit buffer,
// and its descriptor's range.
struct Parameter {
    std::int64_t nrpn;
    std::int64_t index;
    std::int64_t min;
    std::int64_t max;
};

// The program parameters an NRPN reaches, with their index below or from 100.
std::vector<Parameter> parameters(bool withUndo)
{
    std::vector<Parameter> found;
    // Numbers run from 1 up to the last program-parameter NRPN inclusive, and the two sequencer
    // numbers are skipped so a picked parameter never lands on either.
    for (std::int64_t n = 1; n <= Drain::kLastProgramParameterNrpn; ++n) {
        if (n == Drain::kSequencerOnOffNrpn || n == Drain::kSequencerRecordingNrpn)
            continue;
        const std::int64_t k = Vozavor_DI1_Module::PAMP[static_cast<std::size_t>(n)];
        // A PAMP entry of 0 means the number reaches no parameter. The comparison keeps only one
        // side of kFirstIndexWithoutUndo: with withUndo true an index of 40 is kept, while 120 is
        // skipped.
        if (k == 0 || (k < Drain::kFirstIndexWithoutUndo) != withUndo)
            continue;
        const auto& d = Vozavor_DI1_Module::descriptorAt(k);
        // Only parameters whose range has two or more values are kept, so writing max and then min
        // always changes the stored byte.
        if (d.Max > d.Min)
            found.push_back({ n, k, d.Min, d.Max });
    }
    return found;
}

// Returns the first NRPN in the program range that maps to no parameter and is not a sequencer
// number. It returns -1 when every number maps, which the caller asserts against.
std::int64_t numberWithoutParameter()
{
    for (std::int64_t n = 1; n <= Drain::kLastProgramParameterNrpn; ++n) {
        if (Vozavor_DI1_Module::PAMP[static_cast<std::size_t>(n)] == 0 && n != Drain::kSequencerOnOffNrpn
            && n != Drain::kSequencerRecordingNrpn)
            return n;
    }
    return -1;
}

std::uint8_t editByte(std::int64_t index)
{
    // Reads one byte of the current edit buffer's image; index must lie within that image.
    return Declaration_Module::EVL_EDIT.image()[static_cast<std::size_t>(index)];
}

std::string undoLine(std::int64_t index, std::int64_t old)
{
    // Builds the same text that the fixture's undo hook logs, with old being the byte as it was
    // before the pair applied.
    return "undo " + std::to_string(index) + " was " + std::to_string(old);
}

TEST_F(MidiInputTest, TenPairsAreAppliedInOrderByOneDrainWithNothingSent)
{
    const std::vector<Parameter> params = parameters(true);
    ASSERT_GE(params.size(), 9u);
    // Records GONOT at each undo call, to prove the drain holds it at 1 while every pair is
    // applied.
    std::vector<std::uint8_t> gonotSeen;
    const auto undo = MidiInputHooks::recordParameterUndo.current();
    // The current hook is captured by value and still called, so the fixture's undo log keeps
    // filling while the wrapper watches GONOT.
    MidiInputHooks::recordParameterUndo = [&, undo](std::int64_t index) {
        gonotSeen.push_back(Declarations::GONOT);
        undo(index);
    };

    std::vector<std::string> expected;
    // Nine different parameters are each set to their maximum, and each expected undo line carries
    // the byte the edit buffer held beforehand.
    for (std::size_t i = 0; i < 9; ++i) {
        const Parameter& p = params[i];
        expected.push_back(undoLine(p.index, editByte(p.index)));
        feed(nrpnBlock(p.nrpn, p.max));
    }
    const Parameter& first = params[0];
    // The tenth pair hits the first parameter again, so its undo line must show the maximum the
    // first pair stored; that only holds if pairs apply in the order fed.
    expected.push_back(undoLine(first.index, first.max));
    feed(nrpnBlock(first.nrpn, first.min));
    // Feeding only queues pairs, and all ten must still be waiting before the drain runs.
    ASSERT_EQ(MIDI_Module::PRMC.Count(), 10u);

    drain();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(editByte(first.index), first.min) << "the later pair wins";
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_EQ(editByte(params[i].index), params[i].max);
    // Ten undo calls all saw GONOT at 1, and the drain sets it back to 0 once the pass ends.
    EXPECT_EQ(gonotSeen, std::vector<std::uint8_t>(10, 1));
    EXPECT_EQ(Declarations::GONOT, 0);
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 0u);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kNothingPending);
    EXPECT_FALSE(drainArmed());
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, ReceivedDataModeIsRestoredWhateverTheReceiversDo)
{
    // The hook throws on value 1, which is the second of the three pairs fed below.
    MidiInputHooks::globalParameter = [this](std::int64_t number, std::int64_t value) {
        log("global " + std::to_string(number) + " " + std::to_string(value));
        if (value == 1)
            throw std::runtime_error("global page failed");
    };
    // Both starting values are tried, so the check shows GONOT goes back to what it was before the
    // pass rather than simply to 0.
    for (const std::uint8_t before : { std::uint8_t(0), std::uint8_t(1) }) {
        SCOPED_TRACE(int(before));
        calls.clear();
        Declarations::GONOT = before;
        feed(nrpnBlock(1024, 0));
        feed(nrpnBlock(1025, 1));
        feed(nrpnBlock(1026, 2));
        // The drain must absorb the throw: the third pair is still applied and the queue still
        // empties.
        EXPECT_NO_THROW(drain());
        EXPECT_EQ(Declarations::GONOT, before);
        EXPECT_EQ(calls, (std::vector<std::string> { "global 1024 0", "global 1025 1", "global 1026 2" }))
            << "a failing receiver ends only its own pair";
        EXPECT_EQ(MIDI_Module::PRMC.Count(), 0u);
    }
}

TEST_F(MidiInputTest, ProgramParametersGetUndoBelowIndex100AndTheirRange)
{
    const Parameter low = parameters(true).at(0);
    const Parameter high = parameters(false).at(0);
    const std::int64_t none = numberWithoutParameter();
    ASSERT_GT(none, 0);
    const std::vector<std::uint8_t> before = Declaration_Module::EVL_EDIT.image();
    const std::uint8_t byte0 = before[0];

    // 16383 is the largest value the pair can carry, far above the parameter's range, so it must
    // be stored as low.max.
    feed(nrpnBlock(low.nrpn, 16383));
    // One above the range is clamped to the maximum, and because this index lies at or above
    // kFirstIndexWithoutUndo no undo line is logged.
    feed(nrpnBlock(high.nrpn, high.max + 1));
    feed(nrpnBlock(none, 1));
    // NRPN 0 writes value 0 to parameter 0, and the expected byte is raised to the descriptor's
    // Min when that is above 0.
    feed(nrpnBlock(0, 0));
    drain();

    // Undo lines come only for the low parameter and parameter 0, in feed order; the high
    // parameter and the unmapped number log nothing.
    EXPECT_EQ(calls, (std::vector<std::string> { undoLine(low.index, before[low.index]), undoLine(0, byte0) }));
    EXPECT_EQ(editByte(low.index), low.max) << "a value above the range stores the maximum";
    EXPECT_EQ(editByte(high.index), high.max);
    EXPECT_EQ(editByte(0), std::max<std::int64_t>(0, Vozavor_DI1_Module::descriptorAt(0).Min))
        << "NRPN 0 reaches parameter 0";
    std::vector<std::uint8_t> after = Declaration_Module::EVL_EDIT.image();
    // The three bytes this test is allowed to change are put back, so any other difference between
    // the images would come from the unmapped number.
    after[low.index] = before[low.index];
    after[high.index] = before[high.index];
    after[0] = before[0];
    EXPECT_EQ(after, before) << "a number without parameter changes nothing";
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, GlobalAndQuickProgramNumbersReachTheGlobalPage)
{
    // These two MAIN_PAR entries are read while routing: 4 turns up as the bank in 1060's line and
    // 17 as the program in 1070's line.
    Global_Module::MAIN_PAR[43] = 4;
    Global_Module::MAIN_PAR[27] = 17;
    feed({ 0xB0, 0x26, 0x07 }); // before any 99 and 98: number 32895
    // 1024 and 1049 reach the global hook, 1060 and 1070 become quick-program lines, and 1076,
    // 2000 and the early controller block log nothing.
    for (const auto& [number, value] : std::vector<std::pair<int, int>> {
             { 1024, 16383 }, { 1049, 3 }, { 1060, 9 }, { 1070, 2 }, { 1076, 1 }, { 2000, 5 } })
        feed(nrpnBlock(number, value));
    const std::vector<std::uint8_t> before = Declaration_Module::EVL_EDIT.image();
    drain();

    EXPECT_EQ(calls,
        (std::vector<std::string> {
            "global 1024 16383", "global 1049 3", "quick 10 bank 4 program 9", "quick 7 bank 2 program 17" }));
    // Besides their log lines, 1060 and 1070 also leave their values in these MAIN_PAR entries.
    EXPECT_EQ(Global_Module::MAIN_PAR[30], 9);
    EXPECT_EQ(Global_Module::MAIN_PAR[40], 2);
    // Nothing routed to the global page or to quick programs may touch the edit buffer.
    EXPECT_EQ(Declaration_Module::EVL_EDIT.image(), before);
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, BankSelectAndProgramChangeLoadTheStoredCopy)
{
    // The bank-select value 4 and program 7 fed below land on QVM_PROG[4][7], so the slots are
    // counted from 0.
    auto stored = std::make_shared<TZ_program>();
    stored->INITIALIZE();
    stored->SetNameA("Stored bank 5 slot 8");
    Declaration_Module::QVM_PROG[4][7] = stored;

    feed({ 0xB0, 0x20, 0x04 });
    feed({ 0xC0, 0x07 });
    drain();
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), stored->Name());
    // The data pointers differ, so the edit buffer holds its own copy and later edits leave the
    // stored program alone.
    EXPECT_NE(Declaration_Module::EVL_EDIT.Data->data(), stored->Data->data()) << "a copy";
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kNothingPending);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(world->packets().empty());

    // The second round shows that an NRPN queued after a selection is applied after the load, so
    // its parameter write is what remains.
    Declaration_Module::EVL_EDIT.INITIALIZE();
    const Parameter p = parameters(true).at(0);
    feed({ 0xB0, 0x20, 0x04 });
    feed({ 0xC0, 0x07 });
    feed(nrpnBlock(p.nrpn, p.max));
    drain();
    EXPECT_NE(Declaration_Module::EVL_EDIT.Name(), stored->Name()) << "an NRPN after the selection wins";
    EXPECT_EQ(editByte(p.index), p.max);
}

TEST_F(MidiInputTest, ASelectionOfNoStoredProgramLoadsNothing)
{
    // Every slot in banks 0 to 9 and programs 0 to 98 is filled except bank 6, so each case below
    // hits exactly one gap: a program or bank past the table, an empty slot, or a damaged one.
    for (std::size_t bank = 0; bank < 10; ++bank) {
        for (std::size_t program = 0; program < 99; ++program) {
            if (bank != 6) {
                Declaration_Module::QVM_PROG[bank][program] = std::make_shared<TZ_program>();
                Declaration_Module::QVM_PROG[bank][program]->INITIALIZE();
            }
        }
    }
    // This slot's data is cut to 10 bytes, too short for a program, so loading it must be refused.
    Declaration_Module::QVM_PROG[2][50]->Data->resize(10);
    const std::vector<std::uint8_t> edit(1024, 0);
    struct Case {
        const char* name;
        std::vector<Bytes> blocks;
    };
    const Case cases[] = {
        { "program 99", { { 0xB0, 0x20, 0x00 }, { 0xC0, 99 } } },
        { "program 120", { { 0xB0, 0x20, 0x00 }, { 0xC0, 120 } } },
        { "bank 12", { { 0xB0, 0x20, 12 }, { 0xC0, 0x05 } } },
        { "bank 10", { { 0xB0, 0x20, 10 }, { 0xC0, 0x05 } } },
        { "a slot not filled yet", { { 0xB0, 0x20, 6 }, { 0xC0, 0x05 } } },
        { "a damaged slot", { { 0xB0, 0x20, 2 }, { 0xC0, 50 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit buffer is reset to 1024 zero bytes in every case, so any load at all would show
        // up in the comparison below.
        Declaration_Module::EVL_EDIT.SetData(edit);
        for (const Bytes& block : c.blocks)
            feed(block);
        // The drain's timer action is called directly here, so a throw from a bad slot would fail
        // this check instead of ending the test.
        EXPECT_NO_THROW(MidiService::instance().drain().PArMIDITimer_Action());
        EXPECT_EQ(Declaration_Module::EVL_EDIT.image(), edit);
        EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kNothingPending);
        EXPECT_EQ(Declarations::GONOT, 0);
        EXPECT_FALSE(drainArmed());
    }
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, TheRecordingNoticeComesAndGoesWithoutHoldingTheDrain)
{
    Drain& d = MidiService::instance().drain();
    const Parameter p = parameters(true).at(0);
    const Parameter q = parameters(true).at(1);

    // 172 with value 1 shows the notice and sets RecordingOn, yet the same pass still applies the
    // pair queued after it.
    feed(nrpnBlock(172, 1));
    feed(nrpnBlock(p.nrpn, p.max));
    drain();
    EXPECT_EQ(notice.events, (std::vector<std::string> { "show" }));
    EXPECT_TRUE(Declaration_Module::RecWarn_ON);
    EXPECT_EQ(d.RecordingOn, 1);
    EXPECT_EQ(editByte(p.index), p.max) << "the pass that showed the notice finishes";

    feed(nrpnBlock(q.nrpn, q.max));
    // With the notice already up, another 172 with value 1 must not show it a second time.
    feed(nrpnBlock(172, 1));
    drain();
    EXPECT_EQ(editByte(q.index), q.max) << "later passes run as usual";
    EXPECT_EQ(notice.events.size(), 1u) << "a notice already up is not shown again";
    EXPECT_TRUE(world->packets().empty());

    calls.clear();
    // 172 with value 0 closes the notice, sends the same pair to the instrument and asks for the
    // edit buffer.
    feed(nrpnBlock(172, 0));
    drain();
    EXPECT_EQ(notice.events, (std::vector<std::string> { "show", "close" }));
    EXPECT_FALSE(Declaration_Module::RecWarn_ON);
    EXPECT_EQ(d.RecordingOn, 0);
    EXPECT_EQ(world->sentBytes(), nrpnBlock(172, 0)) << "closing tells the instrument";
    EXPECT_EQ(calls, (std::vector<std::string> { "request edit buffer" }));
}

TEST_F(MidiInputTest, RecordingEndsWithAnEditBufferRequestHoweverItEnds)
{
    Drain& d = MidiService::instance().drain();
    struct Case {
        const char* name;
        // noticeUp shows the notice before the block is fed, and recordingOn presets the drain's
        // state. sequencerValue is what Seq_ONOFF_Value must hold afterwards, where -1 means the
        // block left it alone, and sends tells whether a 172 = 0 pair goes out.
        bool noticeUp;
        std::int64_t recordingOn;
        Bytes block;
        std::vector<std::string> noticeEvents;
        std::vector<std::string> calls;
        bool sends;
        std::int64_t sequencerValue;
        std::int64_t recordingAfter;
    };
    const Case cases[] = {
        { "172 = 0 with the notice up", true, 1, nrpnBlock(172, 0), { "show", "close" }, { "request edit buffer" },
            true, -1, 0 },
        { "172 = 0 without the notice", false, 1, nrpnBlock(172, 0), {}, { "request edit buffer" }, false, -1, 0 },
        { "168 while recording, notice up", true, 1, nrpnBlock(168, 0), { "show", "close" }, { "request edit buffer" },
            true, 0, 0 },
        { "168 while recording, no notice", false, 1, nrpnBlock(168, 1), {}, { "request edit buffer" }, false, 1, 0 },
        { "168 otherwise", false, 0, nrpnBlock(168, 1), {}, {}, false, 1, 0 },
        { "168 with recording at another value", false, 2, nrpnBlock(168, 0), {}, {}, false, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new notice double for each case starts its event list empty; the fixture's own notice
        // is reinstalled at the end of the loop body.
        RecordingNoticeDouble fresh;
        RecordingNoticeLink::slot.install(&fresh);
        if (c.noticeUp)
            fresh.ShowME();
        d.RecordingOn = c.recordingOn;
        // -1 is a marker: a case that expects -1 afterwards shows its block never wrote the
        // sequencer value.
        Vozavor_DI1_Module::Seq_ONOFF_Value = -1;
        world->clearRecord();
        calls.clear();

        feed(c.block);
        drain();
        EXPECT_EQ(fresh.events, c.noticeEvents);
        EXPECT_FALSE(Declaration_Module::RecWarn_ON);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(world->sentBytes(), c.sends ? nrpnBlock(172, 0) : Bytes {});
        EXPECT_EQ(Vozavor_DI1_Module::Seq_ONOFF_Value, c.sequencerValue);
        // Only RecordingOn 1 is ended by 168; at 2 it stays 2 and no edit buffer request follows.
        EXPECT_EQ(d.RecordingOn, c.recordingAfter);
        RecordingNoticeLink::slot.install(&notice);
    }
}

TEST_F(MidiInputTest, PressingTheNoticesButtonClosesItAsTheUserWould)
{
    feed(nrpnBlock(172, 1));
    drain();
    ASSERT_TRUE(Declaration_Module::RecWarn_ON);

    // The button closes the notice as the user would: the flag clears and 172 = 0 is sent, but no
    // edit buffer request is made.
    notice.pressOk();
    EXPECT_FALSE(Declaration_Module::RecWarn_ON);
    EXPECT_EQ(world->sentBytes(), nrpnBlock(172, 0));
    EXPECT_TRUE(calls.empty()) << "the user's close asks for nothing";

    world->clearRecord();
    // A later 172 = 0 still asks for the edit buffer, but there is no notice left to close and
    // nothing is sent.
    feed(nrpnBlock(172, 0));
    drain();
    EXPECT_EQ(notice.events, (std::vector<std::string> { "show" })) << "nothing left to close";
    EXPECT_EQ(calls, (std::vector<std::string> { "request edit buffer" }));
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, The2002ndPairBeforeADrainIsDropped)
{
    MidiInputHooks::globalParameter = [this](std::int64_t number, std::int64_t value) {
        log(std::to_string(number) + " " + std::to_string(value));
    };
    std::vector<std::string> expected;
    for (int i = 0; i < 2002; ++i) {
        // i % 26 keeps every number between 1024 and 1049, and the pair's value i makes each log
        // line unique so order can be checked.
        const int number = 1024 + i % 26;
        feed(nrpnBlock(number, i));
        // The last pair finds the queue already full, so it is left out of the expected log; the
        // test expects Count to equal kCapacity after all 2002 feeds.
        if (i < 2001)
            expected.push_back(std::to_string(number) + " " + std::to_string(i));
    }
    EXPECT_EQ(MIDI_Module::PRMC.Count(), ColClass::kCapacity);
    drain();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 0u);
}

TEST_F(MidiInputTest, ADrainFiredDuringAPassLeavesThePairsToThatPass)
{
    Drain& d = MidiService::instance().drain();
    bool nested = false;
    // On its first call the hook queues a new pair and fires the drain from inside the running
    // pass, as a nested event loop could.
    MidiInputHooks::globalParameter = [&](std::int64_t number, std::int64_t value) {
        log("global " + std::to_string(number) + " " + std::to_string(value));
        if (!nested) {
            // As a receiver that turns the event loop would let happen.
            nested = true;
            feed(nrpnBlock(1030, 2));
            // The nested call must apply nothing and only re-arm; the outer pass then picks up
            // 1030 2 after 1030 1.
            d.PArMIDITimer_Action();
            EXPECT_TRUE(drainArmed()) << "armed again for later";
        }
    };
    feed(nrpnBlock(1030, 1));
    drain();
    EXPECT_EQ(calls, (std::vector<std::string> { "global 1030 1", "global 1030 2" }));
    // A second drain finds the queue empty, so no pair is applied twice.
    drain();
    EXPECT_EQ(calls.size(), 2u) << "each pair exactly once";
}

TEST_F(MidiInputTest, TheDrainTimerAppliesPairsOnItsOwn)
{
    feed(nrpnBlock(1030, 5));
    ASSERT_TRUE(drainArmed());
    // Nothing calls drain here: qWaitFor turns the event loop for up to 5000 ms until the armed
    // timer has applied the pair.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !calls.empty(); }, 5000));
    EXPECT_EQ(calls, (std::vector<std::string> { "global 1030 5" }));
    EXPECT_FALSE(drainArmed());
}

TEST_F(MidiInputTest, NoEventLoopTurnsInsideADrainPassEvenWhenAReceiverYields)
{
    int due = 0;
    int seenInside = -1;
    MidiInputHooks::globalParameter = [&](std::int64_t, std::int64_t) {
        // A zero-delay timer, which runs as soon as the event loop turns.
        QTimer::singleShot(0, [&] { ++due; });
        // What a long load or save reached from here would do between its
        // programs.
        EventLoopYield::run();
        // If the yield had turned the loop, due would already be 1 here.
        seenInside = due;
    };
    feed(nrpnBlock(1030, 1));
    drain();
    EXPECT_EQ(seenInside, 0) << "a timer ran inside the drain";
    // Outside any pass the same yield does run the due timer.
    EventLoopYield::run();
    EXPECT_EQ(due, 1) << "outside a pass the yield runs what is due";
}

TEST(EventLoopYield, RunsWhatIsDueButNeverASecondYieldInsideTheFirst)
{
    int outer = 0;
    int inner = 0;
    int innerSeenInside = -1;
    // The outer timer fires during the first yield; inside it, it schedules the inner timer and
    // yields again, and that nested yield must leave the inner timer waiting.
    QTimer::singleShot(0, [&] {
        ++outer;
        QTimer::singleShot(0, [&] { ++inner; });
        EventLoopYield::run();
        innerSeenInside = inner;
    });
    EventLoopYield::run();
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(innerSeenInside, 0);
    // The inner timer runs once the loop turns again, here inside qWaitFor.
    EXPECT_TRUE(QTest::qWaitFor([&] { return inner == 1; }, 5000));
}

} // namespace
