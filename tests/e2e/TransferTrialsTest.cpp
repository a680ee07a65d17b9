// Bank receive and bank transmit against an instrument that keeps quiet,
// answers slowly, answers with damaged dumps or goes away in the middle: the
// transfer never hangs, its window says what happened, what arrived (or was
// written) before the trouble stays, and no slot that did not come through
// whole counts as received or written. Staged on the fake clock, so in this
// binary only; the JACK server going away is a road of its own.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "ModalScript.h"
#include "model/Declaration_Module.h"
#include "sysex/Program_Module.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <map>
#include <ostream>

namespace {

using Bytes = EndToEndTest::Bytes;
using Damage = SimulatedInstrument::Damage;

const QString kQuestion = "Data not received or received incomplete - request again?";
const QString kCheckConnection = "Check connection.";

// Receive mode 8 fetches the factory bank F-3 (bank 7); the trouble starts
// with the request for program 90 (shown as 91), once 0..89 are in.
constexpr int kReceiveMode = 8;
constexpr int kReceivedBank = 7;
constexpr int kTrouble = 90;
constexpr int kPrograms = 99;
// Longer and shorter than the receive's 1200 ms time-out.
constexpr int kLaterThanTheTimeOutMs = 1500;
constexpr int kSlowButInTimeMs = 1100;
// Bounds every run: far beyond what a finished or stalled transfer needs.
constexpr int kRunBoundMs = 60000;

class TransferTrials : public EndToEndTest {
public:
    // For the troubles staged from the tables.
    using EndToEndTest::instrument;
    using EndToEndTest::unplugInstrument;
    using EndToEndTest::waitFor;

    bool instrumentWasAskedFor(int bank, int program) { return requestsFor(bank).contains(program); }

protected:
    static std::vector<Bytes> editorBank(int bank)
    {
        std::vector<Bytes> held;
        for (int k = 0; k < kPrograms; ++k)
            held.push_back(editorSlot(bank, k));
        return held;
    }

    // How often the instrument was asked for each program of a bank.
    std::map<int, int> requestsFor(int bank)
    {
        std::map<int, int> counts;
        for (const Bytes& message : instrument().received()) {
            if (message.size() == InstrumentProtocol::kProgramRequestLength
                && message[InstrumentProtocol::kCommandOffset] == InstrumentProtocol::kProgramRequest
                && message[InstrumentProtocol::kSlotBankOffset] == bank)
                ++counts[message[InstrumentProtocol::kSlotBankOffset + 1]];
        }
        return counts;
    }
};

// --- receive ---

struct ReceiveTrial {
    const char* name;
    // Staged once programs 0..89 are in and the request for 90 is about to
    // leave.
    std::function<void(TransferTrials&)> trouble;
    // The prompts it brings, in order.
    std::function<void(ScriptedPrompts&)> expect;
    // Whether the whole bank arrives in the end; otherwise the receive stops
    // and its status line reads this.
    bool completes;
    const char* stoppedStatus;
};

void PrintTo(const ReceiveTrial& trial, std::ostream* out)
{
    *out << trial.name;
}

class BankReceiveTrial : public TransferTrials, public ::testing::WithParamInterface<ReceiveTrial> {
public:
    // The answer to the request for program 90 comes damaged; asked again,
    // the instrument answers whole.
    static ReceiveTrial damaged(const char* name, Damage damage)
    {
        return { name, [damage](TransferTrials& t) { t.instrument().damageNextDump(damage); },
            [](ScriptedPrompts& p) { p.expectThreeButtons(1, kQuestion); }, true, nullptr };
    }
};

const ReceiveTrial kReceiveTrials[] = {
    { "SilentFromProgram90OnAndTheUserStops", [](TransferTrials& t) { t.instrument().setSilent(true); },
        [](ScriptedPrompts& p) { p.expectThreeButtons(0, kQuestion); }, false, "Stopped: F-3: 91 was not received." },
    { "SlowButWithinTheTimeOut", [](TransferTrials& t) { t.instrument().setAnswerDelay(kSlowButInTimeMs); },
        [](ScriptedPrompts&) {}, true, nullptr },
    // The answer to 90 comes after the time-out: asked again, the instrument
    // answers both requests, in time from then on.
    { "OneAnswerLaterThanTheTimeOut",
        [](TransferTrials& t) {
            t.instrument().setAnswerDelay(kLaterThanTheTimeOutMs);
            ASSERT_TRUE(t.waitFor([&] { return t.instrumentWasAskedFor(kReceivedBank, kTrouble); }));
            t.instrument().setAnswerDelay(kSlowButInTimeMs);
        },
        [](ScriptedPrompts& p) { p.expectThreeButtons(1, kQuestion); }, true, nullptr },
    BankReceiveTrial::damaged("AnswerOfAWrongLength", Damage::Length),
    BankReceiveTrial::damaged("AnswerCutOffBeforeItsEnd", Damage::Cut),
    BankReceiveTrial::damaged("AnswerForBank10", Damage::Bank),
    BankReceiveTrial::damaged("AnswerFromAnotherMaker", Damage::Maker),
    { "UnpluggedAfterProgram89", [](TransferTrials& t) { t.unplugInstrument(); },
        [](ScriptedPrompts& p) { p.expectMessage(kCheckConnection); }, false,
        "Stopped: F-3: 91 could not be requested." },
    // The request for 90 is out when the cable goes: its time-out does not
    // ask whether to request again over a connection that is gone.
    { "UnpluggedWhileARequestIsOut",
        [](TransferTrials& t) {
            t.instrument().setSilent(true);
            ASSERT_TRUE(t.waitFor([&] { return t.instrumentWasAskedFor(kReceivedBank, kTrouble); }));
            t.unplugInstrument();
        },
        [](ScriptedPrompts& p) { p.expectMessage(kCheckConnection); }, false,
        "Stopped: F-3: 91 could not be requested." },
};

TEST_P(BankReceiveTrial, EndsWithoutHangingSaysWhatHappenedAndKeepsOnlyWholeDumps)
{
    const ReceiveTrial& trial = GetParam();
    startEditor();
    const std::vector<Bytes> before = editorBank(kReceivedBank);
    std::vector<Bytes> theirs;
    for (int k = 0; k < kPrograms; ++k) {
        theirs.push_back(instrument().program(kReceivedBank, k));
        ASSERT_NE(before[static_cast<std::size_t>(k)], theirs.back()) << "a slot received would not show";
    }
    const Bytes editBuffer = editorEditBuffer();
    trial.expect(*prompts);

    Window_Menus::Menu_Receive(kReceiveMode);
    ReceiveWindow& window = M_REC();
    window.StartCom().click();
    ASSERT_TRUE(waitFor([&] { return window.PBar().value() == kTrouble; }));
    trial.trouble(*this);
    ReceiveController& receive = window.controller();
    const bool settled = waitFor(
        [&] {
            return !window.isVisible() || (!receive.requestTimer().isActive() && !receive.timeOutTimer().isActive());
        },
        kRunBoundMs);
    ASSERT_TRUE(settled) << "the receive neither ended nor stopped";
    EXPECT_TRUE(prompts->allShown());

    const std::vector<Bytes> after = editorBank(kReceivedBank);
    for (int k = 0; k < kPrograms; ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (k < kTrouble || trial.completes)
            EXPECT_EQ(after[at], theirs[at]) << "program " << k;
        else
            EXPECT_EQ(after[at], before[at]) << "program " << k << " was not received";
    }
    if (trial.completes) {
        EXPECT_FALSE(window.isVisible());
        // Each program was asked for once, the troubled one at most twice.
        for (const auto& [program, count] : requestsFor(kReceivedBank)) {
            if (program == kTrouble)
                EXPECT_LE(count, 2);
            else
                EXPECT_EQ(count, 1) << "program " << program;
        }
        EXPECT_EQ(requestsFor(kReceivedBank).size(), static_cast<std::size_t>(kPrograms));
    } else {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Stat().text().toStdString(), trial.stoppedStatus);
        EXPECT_EQ(window.PBar().value(), kTrouble);
        window.PushButton1().click();
        EXPECT_FALSE(window.isVisible());
    }
    // Nothing arrives after the end to be taken for the edit buffer.
    passTime(2 * kLaterThanTheTimeOutMs);
    EXPECT_EQ(editorEditBuffer(), editBuffer);
    EXPECT_FALSE(Program_Module::Receive_ON);
}

INSTANTIATE_TEST_SUITE_P(Instruments, BankReceiveTrial, ::testing::ValuesIn(kReceiveTrials),
    [](const ::testing::TestParamInfo<ReceiveTrial>& info) { return std::string(info.param.name); });

// From program 90 on the instrument answers 2 s after each request, after
// the time-out, and the user answers the time-out question with Cancel: at
// once, or only once the late answer has come in.
constexpr int kLateAnswerMs = 2000;

struct CancelTrial {
    const char* name;
    // How long the question stays open before Cancel.
    int answeredAfterMs;
    // Whether the late answer to 90 came while the receive still ran.
    bool lateAnswerKept;
    const char* stoppedStatus;
};

void PrintTo(const CancelTrial& trial, std::ostream* out)
{
    *out << trial.name;
}

class CancelledReceiveTrial : public TransferTrials, public ::testing::WithParamInterface<CancelTrial> { };

const CancelTrial kCancelTrials[] = {
    { "CancelAtOnce", 0, false, "Stopped: F-3: 91 was not received." },
    // Program 90 arrives with the question open; the request for 91 waits
    // for the answer, which stops the receive before it goes out.
    { "CancelAfterTheLateAnswer", kLateAnswerMs, true, "Stopped: F-3: 92 was not requested." },
};

TEST_P(CancelledReceiveTrial, NothingIsRequestedOrTakenAfterCancelAndNoFurtherQuestionOpens)
{
    const CancelTrial& trial = GetParam();
    startEditor();
    const std::vector<Bytes> before = editorBank(kReceivedBank);
    const Bytes editBuffer = editorEditBuffer();
    prompts->expectThreeButtons(0, kQuestion);
    if (trial.answeredAfterMs > 0)
        prompts->whileShown([&] { passTime(trial.answeredAfterMs); });

    Window_Menus::Menu_Receive(kReceiveMode);
    ReceiveWindow& window = M_REC();
    window.StartCom().click();
    ASSERT_TRUE(waitFor([&] { return window.PBar().value() == kTrouble; }));
    instrument().setAnswerDelay(kLateAnswerMs);
    ASSERT_TRUE(waitFor([&] { return prompts->allShown(); }));
    const std::map<int, int> askedBeforeCancel = requestsFor(kReceivedBank);

    // Long enough for every late answer to arrive and any time-out to fire;
    // a question opened now would fail the test as unexpected.
    passTime(5 * kLateAnswerMs);
    ReceiveController& receive = window.controller();
    EXPECT_FALSE(receive.requestTimer().isActive());
    EXPECT_FALSE(receive.timeOutTimer().isActive());
    EXPECT_EQ(requestsFor(kReceivedBank), askedBeforeCancel);
    EXPECT_EQ(askedBeforeCancel.rbegin()->first, kTrouble) << "asked for beyond the program that was late";
    EXPECT_EQ(window.Stat().text().toStdString(), trial.stoppedStatus);
    const std::vector<Bytes> after = editorBank(kReceivedBank);
    for (int k = 0; k < kPrograms; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const bool received = k < kTrouble || (k == kTrouble && trial.lateAnswerKept);
        EXPECT_EQ(after[at], received ? instrument().program(kReceivedBank, k) : before[at]) << "program " << k;
    }
    EXPECT_EQ(editorEditBuffer(), editBuffer);

    window.PushButton1().click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Program_Module::Receive_ON);
}

INSTANTIATE_TEST_SUITE_P(LateInstrument, CancelledReceiveTrial, ::testing::ValuesIn(kCancelTrials),
    [](const ::testing::TestParamInfo<CancelTrial>& info) { return std::string(info.param.name); });

// --- transmit ---

// The transmit writes transfer bank 6 into F-2 (bank 6); the trouble starts
// once programs 0..39 are written.
constexpr int kTransmittedBank = 6;
constexpr int kTransmitTrouble = 40;

struct TransmitTrial {
    const char* name;
    std::function<void(TransferTrials&)> trouble;
    bool completes;
};

void PrintTo(const TransmitTrial& trial, std::ostream* out)
{
    *out << trial.name;
}

class BankTransmitTrial : public TransferTrials, public ::testing::WithParamInterface<TransmitTrial> { };

const TransmitTrial kTransmitTrials[] = {
    { "Silent", [](TransferTrials& t) { t.instrument().setSilent(true); }, true },
    { "Slow", [](TransferTrials& t) { t.instrument().setAnswerDelay(kLaterThanTheTimeOutMs); }, true },
    // Damaged dumps of another slot arrive while the programs go out.
    { "SendingDamagedDumps",
        [](TransferTrials& t) {
            for (const Damage damage : { Damage::Length, Damage::Cut, Damage::Bank, Damage::Maker }) {
                t.instrument().damageNextDump(damage);
                t.instrument().sendProgramDump(2, 5);
            }
        },
        true },
    { "UnpluggedAfterProgram39", [](TransferTrials& t) { t.unplugInstrument(); }, false },
};

TZ_program programFor(int slot)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t k = 0; k < 100; ++k)
        program.image()[k] = static_cast<std::uint8_t>((slot * 37 + static_cast<int>(k) * 11) % 100);
    program.SetNameA("TRIAL " + std::to_string(slot));
    return program;
}

TEST_P(BankTransmitTrial, EndsWithoutHangingSaysWhatHappenedAndMarksOnlyWhatWasWritten)
{
    const TransmitTrial& trial = GetParam();
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    BankClass& bank = Transmit_Support::placeNew(kTransmittedBank);
    for (int k = 0; k < kPrograms; ++k)
        bank.PRG[static_cast<std::size_t>(k)] = programFor(k);
    const std::vector<Bytes> before = editorBank(kTransmittedBank);
    const Bytes editBuffer = editorEditBuffer();
    const Bytes otherSlot = editorSlot(2, 5);
    if (!trial.completes)
        prompts->expectMessage(kCheckConnection);

    bool closed = false;
    std::string status;
    const ModalScript script([&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        window.StartCom().click();
        // The bar shows the last program written.
        ASSERT_TRUE(waitFor([&] { return window.PBar().value() == kTransmitTrouble - 1; }));
        trial.trouble(*this);
        TransmitController& transmit = window.controller();
        const bool settled = waitFor(
            [&] {
                return !window.isVisible() || (!transmit.fireTimer().isActive() && !transmit.closeTimer().isActive());
            },
            kRunBoundMs);
        EXPECT_TRUE(settled) << "the transmit neither ended nor stopped";
        closed = !window.isVisible();
        status = window.Stat().text().toStdString();
        if (window.isVisible())
            window.PushClose().click();
    });
    bank.Send_Bank(kTransmittedBank, false);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(closed, trial.completes);

    const std::vector<Bytes> after = editorBank(kTransmittedBank);
    for (int k = 0; k < kPrograms; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const Bytes sent = bank.PRG[at].GetData();
        if (k < kTransmitTrouble || trial.completes) {
            EXPECT_EQ(after[at], sent) << "program " << k;
            if (trial.completes)
                EXPECT_EQ(instrument().program(kTransmittedBank, k), sent) << "program " << k;
        } else {
            EXPECT_EQ(after[at], before[at]) << "program " << k << " was not written";
        }
    }
    if (!trial.completes)
        EXPECT_EQ(status, "Stopped: F-2 P 41 was not written.");
    EXPECT_EQ(editorEditBuffer(), editBuffer);
    EXPECT_EQ(editorSlot(2, 5), otherSlot);
}

INSTANTIATE_TEST_SUITE_P(Instruments, BankTransmitTrial, ::testing::ValuesIn(kTransmitTrials),
    [](const ::testing::TestParamInfo<TransmitTrial>& info) { return std::string(info.param.name); });

} // namespace
