// The paced transfers without their windows: what reaches the instrument and
// the editor's banks, when, and where a transfer stops.
#include "TransferCoreFixture.h"

#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "sysex/formats/SysexLayout.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/ReceiveController.h"
#include "transfer/core/SendController.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/TransmitController.h"
#include "transfer/core/Transmit_Support.h"

#include <algorithm>

namespace {

// The windows' lines, as the controllers set them.
struct Lines {
    std::vector<std::string> status;
    int closes = 0;
};

class SendLines : public SendView {
public:
    explicit SendLines(Lines& lines)
        : lines_(lines)
    {
    }
    void setLineA(const std::string& text) override { lines_.status.push_back(text); }
    void setLineB(const std::string&) override { }
    void clearList() override { }
    void addListRow(const std::string&) override { }
    void setDoneVisible(bool) override { }
    void setExtended(bool) override { }
    void setSlider(int) override { }
    int sliderValue() const override { return 80; }
    void setPeriodCaption(const std::string&) override { }
    void closeWindow() override { ++lines_.closes; }

private:
    Lines& lines_;
};

class ReceiveLines : public ReceiveView {
public:
    explicit ReceiveLines(Lines& lines)
        : lines_(lines)
    {
    }
    void setTitle(const std::string&) override { }
    void setStatus(const std::string& text) override { lines_.status.push_back(text); }
    void setProgress(int) override { }
    void setProgressMaximum(int) override { }
    void showWindow() override { }
    void closeWindow() override { ++lines_.closes; }

private:
    Lines& lines_;
};

class TransmitLines : public TransmitView {
public:
    explicit TransmitLines(Lines& lines)
        : lines_(lines)
    {
    }
    void setTitle(const std::string&) override { }
    void setStatus(const std::string& text) override { lines_.status.push_back(text); }
    void setProgress(int) override { }
    void setProgressMaximum(int) override { }
    void setStartEnabled(bool) override { }
    void setSlider(int) override { }
    void setPeriodCaption(const std::string&) override { }
    void closeWindow() override { ++lines_.closes; }

private:
    Lines& lines_;
};

std::vector<std::int64_t> timesOf(const std::vector<TransferCoreTest::Sent>& sent)
{
    std::vector<std::int64_t> times;
    for (const auto& one : sent)
        times.push_back(one.at);
    return times;
}

std::vector<std::int64_t> slotsOf(const std::vector<TransferCoreTest::Sent>& sent)
{
    std::vector<std::int64_t> places;
    for (const auto& one : sent)
        places.push_back(one.slot);
    return places;
}

using Transfers = TransferCoreTest;

// Three programs into slots 40..42 of bank 4: one per period, and the
// editor's bank takes exactly those that went out.
TEST_F(Transfers, ASendWritesOneProgramPerPeriodAndTheEditorKeepsWhatWentOut)
{
    const struct {
        const char* what;
        bool open;
        int failing;
        std::vector<std::int64_t> sentAt;
        std::vector<std::int64_t> keptSlots;
        bool toldToCheck;
    } cases[] = {
        { "all go out", true, -1, { 0, kPeriod, 2 * kPeriod }, { 40, 41, 42 }, false },
        { "no output", false, -1, {}, {}, true },
        { "the second send fails", true, 1, { 0 }, { 40 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        kept.clear();
        messages.clear();
        sendAttempts = 0;
        outputOpen = c.open;
        failingSend = c.failing;
        const std::vector<TZ_program> programs
            = { programNamed("ONE", 1), programNamed("TWO", 2), programNamed("THREE", 3) };
        Lines lines;
        SendLines view(lines);
        {
            SendController send(view);
            ASSERT_TRUE(send.fillQueue(4, { 40, 41, 42 }, [&](std::size_t k) { return &programs[k]; }));
            const std::int64_t start = now();
            send.PushOK_Action();
            runUntil(start + 10 * kPeriod);
            for (auto& one : sent)
                one.at -= start;
        }
        EXPECT_EQ(timesOf(sent), c.sentAt);
        EXPECT_EQ(slotsOf(kept), c.keptSlots);
        EXPECT_EQ(messages.size(), c.toldToCheck ? 1U : 0U);
        if (c.toldToCheck)
            EXPECT_EQ(messages.front(), InstrumentHooks::kCheckConnection);
    }
}

// A bank receive: each program is asked for 10 ms after the one before
// arrived, and a silent instrument gets the question after 1200 ms.
TEST_F(Transfers, AReceiveChainsItsRequestsAndAsksAgainOnlyWhenTold)
{
    Lines lines;
    ReceiveLines view(lines);
    ReceiveController receive(view);
    receive.ShowMe(3);
    receive.StartCom_Action();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].bank, 2);
    EXPECT_EQ(requests[0].slot, 0);

    // The SysEx services stored program 0 and ask for program 1.
    receive.Fire_Req(SysexLayout::kProgramRequestCommand, 2, 1);
    runUntil(ReceiveController::kRequestDelayMs);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].at, ReceiveController::kRequestDelayMs);
    EXPECT_EQ(requests[1].slot, 1);

    // Silence: asked once, answered "OK", the same program is asked for
    // again; the second time "Cancel" stops the receive there.
    answers = { 1, 0 };
    runUntil(ReceiveController::kRequestDelayMs + 2 * ReceiveController::kTimeOutMs + 1);
    EXPECT_EQ(questions.size(), 2U);
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[2].slot, 1);
    EXPECT_EQ(lines.status.back(), "Stopped: U-3: 02 was not received.");
    runUntil(now() + 10 * ReceiveController::kTimeOutMs);
    EXPECT_EQ(requests.size(), 3U);

    receive.Event_Close();
    EXPECT_EQ(redrawn.size(), 10U);
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
}

TEST_F(Transfers, AReceiveWithoutAnOutputAsksForNothingAndSaysSo)
{
    outputOpen = false;
    Lines lines;
    ReceiveLines view(lines);
    ReceiveController receive(view);
    receive.ShowMe(1);
    receive.StartCom_Action();
    runUntil(3 * ReceiveController::kTimeOutMs);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(messages, std::vector<QString> { InstrumentHooks::kCheckConnection });
    EXPECT_EQ(lines.status.back(), "Stopped: U-1: 01 could not be requested.");
}

// A transfer bank holding programs in slots 0 and 2 goes into bank 4: the
// empty slot between them takes its tick and writes nothing, and the window
// closes after the bank's pause.
TEST_F(Transfers, ATransmitWritesEachProgramOfTheBankAndPassesOverEmptySlots)
{
    BankClass& bank = Transmit_Support::placeNew(1);
    bank.PRG[0] = programNamed("FIRST", 1);
    bank.PRG[2] = programNamed("THIRD", 3);
    Lines lines;
    TransmitLines view(lines);
    TransmitController transmit(view);
    ASSERT_TRUE(transmit.ShowAndSend(BankClass::kKindOneBank, { 1 }, { 4 }, true));
    runUntil(BankClass::kPrograms * kPeriod + TransmitController::kBankEndPauseMs + 1);

    EXPECT_EQ(slotsOf(written), (std::vector<std::int64_t> { 0, 2 }));
    EXPECT_EQ(timesOf(written), (std::vector<std::int64_t> { 0, 2 * kPeriod }));
    for (const auto& one : written)
        EXPECT_EQ(one.bank, 4);
    ASSERT_GE(lines.status.size(), 2U);
    EXPECT_EQ(lines.status[1], "...");
    EXPECT_EQ(lines.closes, 1);
    EXPECT_TRUE(messages.empty());
}

// The output goes after program 0: before the tick of program 1, or while
// program 1 is being written (a MIDI server that dies then). Either way the
// transmit stops at program 1 and says so, instead of passing it over.
TEST_F(Transfers, ATransmitWhoseOutputGoesStopsAtTheSlotItCouldNotWrite)
{
    for (const bool duringTheWrite : { false, true }) {
        SCOPED_TRACE(duringTheWrite ? "while program 1 is written" : "between two programs");
        outputOpen = true;
        written.clear();
        messages.clear();
        TransferHooks::writeProgram
            = [this, duringTheWrite](const TZ_program&, std::int64_t bank, std::int64_t number, bool) {
                  if (duringTheWrite && number == 1) {
                      outputOpen = false;
                      return false;
                  }
                  written.push_back({ now(), bank, number });
                  return true;
              };
        BankClass& bank = Transmit_Support::placeNew(0);
        for (std::size_t k = 0; k < 3; ++k)
            bank.PRG[k] = programNamed("P", static_cast<unsigned>(k));
        Lines lines;
        TransmitLines view(lines);
        TransmitController transmit(view);
        const std::int64_t start = now();
        ASSERT_TRUE(transmit.ShowAndSend(BankClass::kKindOneBank, { 0 }, { 0 }, true));
        runUntil(start + kPeriod / 2);
        if (!duringTheWrite)
            outputOpen = false;
        runUntil(start + BankClass::kPrograms * kPeriod);

        EXPECT_EQ(slotsOf(written), std::vector<std::int64_t> { 0 });
        EXPECT_EQ(lines.status.back(), "Stopped: U-1 P 02 was not written.");
        EXPECT_EQ(std::count(lines.status.begin(), lines.status.end(), "..."), 0) << "program 1 was passed over";
        EXPECT_EQ(messages, std::vector<QString> { InstrumentHooks::kCheckConnection });
        EXPECT_FALSE(transmit.started());
        EXPECT_EQ(lines.closes, 0);
    }
}

} // namespace
