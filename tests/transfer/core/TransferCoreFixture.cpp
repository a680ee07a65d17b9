/*
 * Sets up the transfer core's test world. The constructor installs the fixture's tick clock and
 * message-only prompts, puts the one-shot timers under the test's hand, and points the transfer
 * hooks at lambdas that record into the fixture's vectors, stamped with the fake time. Tests move
 * time with runUntil, which fires due timers one millisecond at a time, and then read back what
 * was sent, written, kept, requested, redrawn and asked. The destructor hands the timers back and
 * restores the previous prompts and clock, in the reverse order of installation.
 */
#include "TransferCoreFixture.h"

#include "SeededProgram.h"
#include "model/Bank_Module.h"
#include "model/EditorFlags.h"
#include "model/InstrumentHooks.h"
#include "model/InstrumentNumbers.h"
#include "platform/midi/MidiError.h"
#include "shell/OneShotTimer.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/SysexMessages.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/WinPrgSend_supportModule.h"

// The header declares clock_ before previousClock_ and prompts_ before previousPrompts_, so each
// service exists before its address is installed here.
TransferCoreTest::TransferCoreTest()
    : previousClock_(installTickClock(&clock_))
    , previousPrompts_(installPrompts(&prompts_))
{
    OneShotTimer::driveByHand(true);
    // Ties the spool timer's period to kPeriod (80), so tests can work out send times from the
    // fixture's constant.
    WinPrgSend_supportModule::TimerSpoolPeriod = kPeriod;
    // Program writes are formatted by the real SysexMessages, so sendSysex below can read the bank
    // and number at the real layout offsets.
    InstrumentHooks::formatProgramWrite = [](const TZ_program& program, std::int64_t bank, std::int64_t number) {
        return SysexMessages::programWrite(*program.Data, bank, number);
    };
    TransferHooks::outputOpen = [this] { return outputOpen; };
    TransferHooks::sendSysex = [this](std::string_view message) {
        // sendAttempts counts every call, failing ones included, and the post-increment compares
        // the old count. With failingSend 2, the third call throws and records nothing, and later
        // calls record again. The default of -1 is never matched, because the count starts at 0.
        if (sendAttempts++ == failingSend)
            throw MidiError("the port went away");
        sent.push_back({ now(), static_cast<std::uint8_t>(message[SysexLayout::kProgramBankOffset]),
            static_cast<std::uint8_t>(message[SysexLayout::kProgramNumberOffset]) });
    };
    // Every write reports success.
    TransferHooks::writeProgram = [this](const TZ_program&, std::int64_t bank, std::int64_t number, bool) {
        written.push_back({ now(), bank, number });
        return true;
    };
    TransferHooks::keepWritten = [this](const TZ_program&, std::int64_t bank, std::int64_t number) {
        kept.push_back({ now(), bank, number });
    };
    TransferHooks::requestDump = [this](std::int64_t type, std::int64_t bank, std::int64_t program) {
        // A request of any other type fails the test but is still recorded.
        EXPECT_EQ(type, SysexLayout::kProgramRequestCommand);
        requests.push_back({ now(), bank, program });
    };
    TransferHooks::questionBox = [this](const std::string& text, bool, bool, bool) {
        questions.push_back(text);
        // Answers are used front first, and an empty queue answers 0. The answer is left in
        // Declaration_Module::OKSelect.
        Declaration_Module::OKSelect = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
    };
    Bank_Module::updateProgramBanks = [this](std::int64_t bank) { redrawn.push_back(bank); };
}

TransferCoreTest::~TransferCoreTest()
{
    OneShotTimer::driveByHand(false);
    installPrompts(previousPrompts_);
    installTickClock(previousClock_);
}

// Timers already due at the current time fire first, even when `milliseconds` is not ahead of now.
// From 0, runUntil(160) calls fireDue 161 times: at 0 and at each of 1 through 160.
void TransferCoreTest::runUntil(std::int64_t milliseconds)
{
    OneShotTimer::fireDue();
    while (clock_.now < milliseconds) {
        ++clock_.now;
        OneShotTimer::fireDue();
    }
}

TZ_program TransferCoreTest::programNamed(const std::string& name, unsigned seed)
{
    return seededProgram(name, seed);
}
