// The bank receive: requests, their time-out and retry, what lands in the
// editor's banks, and the Receive window that shows it.
#include "InstrumentContents.h"
#include "InstrumentMessages.h"
#include "TransferTestFixture.h"

#include "midi/MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "sysex/RUD_MIDI_Module.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/Window_Menus_Commands.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <deque>
#include <set>
#include <utility>

namespace {

// The question shown after a time-out. Tests answer 1 to request again and 0 to stop.
constexpr const char* kQuestion = "Data not received or received incomplete - request again?";

// An instrument that answers each program request with its dump at the next
// moment of time, or `answerDelay` ms after the request, unless it is told to
// keep quiet about a slot.
class ReceiveTest : public TransferTest {
public:
    // One program request as the instrument saw it: when it went out and which slot it named.
    struct Request {
        std::int64_t at;
        int bank;
        int program;
    };

    // Each sent message is inspected. Only 13-byte messages with 0x05 at byte 9, the shape
    // requestBytes builds, count as requests, with bank and program at bytes 10 and 11. If
    // `answers` agrees, the dump is queued for `answerDelay` ms later. Before each step, due dumps
    // move to `pending` and everything pending is fed to MIDIExclRec.
    ReceiveTest()
    {
        onMessageSent = [this](const Bytes& message) {
            if (message.size() != 13 || message[9] != 0x05)
                return;
            const int bank = message[10];
            const int program = message[11];
            requests.push_back({ now(), bank, program });
            if (answers(bank, program))
                late.push_back(
                    { now() + answerDelay, InstrumentMessages::programDump(bank, program, image(bank, program)) });
        };
        beforeEachStep = [this] {
            // The loop stops at the first dump in `late` that is not yet due.
            while (!late.empty() && late.front().first <= now()) {
                pending.push_back(late.front().second);
                late.pop_front();
            }
            // Tests also push damaged or unasked dumps straight into `pending`, to be received at
            // the next step.
            while (!pending.empty()) {
                const Bytes dump = pending.front();
                pending.pop_front();
                RUD_MIDI_Module::MIDIExclRec(dump);
            }
        };
    }

    static Bytes image(int bank, int program) { return InstrumentContents::slotImage(bank, program); }

    // Opens the window for a mode and follows its close.
    ReceiveWindow& open(std::int64_t mode)
    {
        // Menu_Receive sets the mode and shows the window, which M_REC() then returns. The
        // finished connection records when it closes.
        Window_Menus::Menu_Receive(mode);
        ReceiveWindow& window = M_REC();
        QObject::connect(&window, &QDialog::finished, [this] { closedAt = now(); });
        return window;
    }

    std::function<bool(int bank, int program)> answers = [](int, int) { return true; };
    // With 0, an answer arrives at the very next step after its request.
    std::int64_t answerDelay = 0;
    std::vector<Request> requests;
    // Answers due from a time on, and those that arrive at the next step.
    std::deque<std::pair<std::int64_t, Bytes>> late;
    std::deque<Bytes> pending;
};

Bytes requestBytes(int bank, int program)
{
    return { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05, static_cast<std::uint8_t>(bank),
        static_cast<std::uint8_t>(program), 0xF7 };
}

TEST_F(ReceiveTest, WindowIsFixedWithItsControlsInPlace)
{
    ReceiveWindow& window = open(8);
    EXPECT_EQ(window.windowTitle(), "Receive");
    EXPECT_EQ(window.size(), QSize(423, 106));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.isModal());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.SType().geometry(), QRect(8, 2, 405, 20));
    EXPECT_EQ(window.PBar().geometry(), QRect(13, 28, 395, 20));
    // 128 before Start; once a factory bank starts, the maximum becomes 100.
    EXPECT_EQ(window.PBar().maximum(), 128);
    EXPECT_EQ(window.Stat().geometry(), QRect(16, 46, 390, 20));
    EXPECT_EQ(window.Stat().text(), ":");
    EXPECT_EQ(window.SSPanel1().geometry(), QRect(111, 81, 86, 13));
    EXPECT_EQ(window.SSPanel1().text(), ":");
    EXPECT_EQ(window.PushButton1().geometry(), QRect(217, 78, 86, 20));
    EXPECT_EQ(window.PushButton1().text(), "Close");
    EXPECT_EQ(window.StartCom().geometry(), QRect(315, 78, 86, 20));
    EXPECT_EQ(window.StartCom().text(), "Start");
    EXPECT_TRUE(window.StartCom().isDefault());
}

TEST_F(ReceiveTest, ShowMeNamesTheModeAndActivationRenamesItNothingIsRequested)
{
    struct Case {
        std::int64_t mode;
        const char* shown;
        const char* active;
    };
    // Mode 8 is factory bank 3, mode 1 user bank 1 and mode 11 all user banks. Event_Activate
    // swaps each title for its bank-code form.
    for (const Case one : { Case { 8, "Receive Program Factory Bank 3", "Receive Program Bank F-3" },
             Case { 1, "Receive Program User Bank 1", "Receive Program Bank U-1" },
             Case { 11, "Receive User Program Banks", "Receive Program Banks" } }) {
        SCOPED_TRACE(one.mode);
        ReceiveWindow& window = open(one.mode);
        EXPECT_EQ(MIDI_Module::Receive_TYPE, one.mode);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.SType().text(), one.shown);
        window.controller().Event_Activate();
        EXPECT_EQ(window.SType().text(), one.active);
        // Three seconds pass without Start, and nothing may be requested in that time.
        runUntil(now() + 3000);
        window.PushButton1().click();
    }
    // Modes 0, 12 and -4 are still stored in Receive_TYPE, but no window is shown.
    for (const std::int64_t mode : { 0, 12, -4 }) {
        SCOPED_TRACE(mode);
        ReceiveWindow& window = open(mode);
        EXPECT_EQ(MIDI_Module::Receive_TYPE, mode);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(ReceiveTest, FactoryBankArrivesSlotBySlotAndTheWindowClosesItself)
{
    ReceiveWindow& window = open(8);
    window.StartCom().click();
    EXPECT_TRUE(Program_Module::Receive_ON);
    EXPECT_EQ(window.PBar().maximum(), 100);
    EXPECT_EQ(window.Stat().text(), "Requesting Program Bank F-3");
    ASSERT_EQ(sent().size(), 1u);
    // Factory bank 3 is bank 7, so the first request is for (7, 0).
    EXPECT_EQ(sent()[0].bytes, requestBytes(7, 0));
    EXPECT_TRUE(window.controller().timeOutTimer().isActive());

    std::optional<QString> statusAt41;
    int progressAt41 = 0;
    const auto deliver = beforeEachStep;
    // Wraps the delivery step so the status and progress can be sampled while the answer for
    // program 41 is still out.
    beforeEachStep = [&] {
        // Request 42 is out and its answer not yet in: program 41 shows.
        if (!statusAt41 && !requests.empty() && requests.back().program == 42) {
            statusAt41 = window.Stat().text();
            progressAt41 = window.PBar().value();
        }
        deliver();
    };
    runUntil(5000);

    // 99 requests, one every 10 ms: request k goes out at 10 × k, so program 98 is asked at 980,
    // the same moment the window records its close.
    ASSERT_EQ(requests.size(), 99u);
    for (std::size_t k = 0; k < 99; ++k) {
        EXPECT_EQ(requests[k].bank, 7);
        EXPECT_EQ(requests[k].program, static_cast<int>(k));
        EXPECT_EQ(requests[k].at, static_cast<std::int64_t>(10 * k)) << k;
    }
    // Program 41 shows as 42, and the bar reads 42 at that point.
    EXPECT_EQ(progressAt41, 42);
    TZ_program arrived;
    arrived.SetData(image(7, 41));
    EXPECT_EQ(statusAt41, "Receiving Program F-3: 42  " + QString::fromLatin1(arrived.Name().c_str()));
    EXPECT_EQ(closedAt, 980);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 0);
    for (int k = 0; k < 99; ++k)
        EXPECT_EQ(slot(7, k), image(7, k)) << k;
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(ReceiveTest, AllUserBanksRunOneAfterAnother)
{
    ReceiveWindow& window = open(11);
    window.StartCom().click();
    EXPECT_EQ(window.Stat().text(), "Requesting All Program Banks ");
    std::vector<int> progressAtSecondProgram;
    const auto deliver = beforeEachStep;
    beforeEachStep = [&] {
        if (!requests.empty() && requests.back().program == 1 && now() == requests.back().at)
            progressAtSecondProgram.push_back(window.PBar().value());
        deliver();
    };
    // Five user banks of 99 programs, that is 495 requests. Index 99 is bank 1, program 0, and
    // index 396 = 4 × 99 starts bank 4.
    runUntil(10 * 500);
    // The bar starts afresh with each bank.
    EXPECT_EQ(progressAtSecondProgram, (std::vector<int> { 1, 1, 1, 1, 1 }));
    ASSERT_EQ(requests.size(), 495u);
    const auto at = [&](std::size_t index) { return std::make_pair(requests[index].bank, requests[index].program); };
    EXPECT_EQ(at(98), std::make_pair(0, 98));
    EXPECT_EQ(at(99), std::make_pair(1, 0));
    EXPECT_EQ(at(396), std::make_pair(4, 0));
    EXPECT_EQ(sent()[396].bytes, requestBytes(4, 0));
    EXPECT_EQ(at(494), std::make_pair(4, 98));
    EXPECT_TRUE(closedAt.has_value());
    for (int bank = 0; bank < 5; ++bank)
        EXPECT_EQ(slot(bank, 50), image(bank, 50)) << bank;
}

TEST_F(ReceiveTest, SilenceAsksAgainEveryTimeOutUntilTheInstrumentAnswers)
{
    bool silent = true;
    // Programs below 40 are answered; program 40 stays silent while `silent` is set.
    answers = [&](int, int program) { return program < 40 || !silent; };
    prompts->expectThreeButtons(1, kQuestion).expectThreeButtons(1, kQuestion);
    ReceiveWindow& window = open(8);
    window.StartCom().click();
    runUntil(400);
    ASSERT_EQ(requests.back().program, 40);
    const std::int64_t asked = requests.back().at;
    // The time-out is 1200 ms: one millisecond short, there is still no question.
    runUntil(asked + 1199);
    EXPECT_TRUE(prompts->shown().empty());
    runUntil(asked + 1200);
    ASSERT_EQ(prompts->shown().size(), 1u);
    // Only the first two buttons are shown. Answer 1 resends the request for (7, 0x28), that is
    // (7, 40), at the same moment.
    EXPECT_EQ(prompts->shown()[0].buttonsShown, (std::array<bool, 3> { true, true, false }));
    EXPECT_EQ(sent().back().bytes, requestBytes(7, 0x28));
    EXPECT_EQ(requests.back().at, asked + 1200);
    // The repeat went unanswered too; the one after the second question is
    // answered, and the receive runs to its end.
    silent = false;
    // The second queued question comes 1200 ms after the repeat; its retry is answered, and the
    // rest of the bank finishes well within 2000 ms.
    runUntil(asked + 2400 + 2000);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_TRUE(closedAt.has_value());
    EXPECT_EQ(slot(7, 98), image(7, 98));
}

TEST_F(ReceiveTest, CancelStallsTheReceiveAndStartBeginsAgain)
{
    answers = [](int, int) { return false; };
    // Answer 0 stops the receive.
    prompts->expectThreeButtons(0, kQuestion);
    ReceiveWindow& window = open(3);
    window.StartCom().click();
    // Both timers stop and Receive_ON stays set. The window stays open with a stop line naming
    // U-3: 01, which is bank 2, program 0 for mode 3.
    runUntil(1200);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_FALSE(window.controller().timeOutTimer().isActive());
    EXPECT_FALSE(window.controller().requestTimer().isActive());
    EXPECT_TRUE(Program_Module::Receive_ON);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Stat().text(), "Stopped: U-3: 01 was not received.");
    runUntil(5000);
    EXPECT_EQ(requests.size(), 1u);

    answers = [](int, int) { return true; };
    window.StartCom().click();
    runUntil(7000);
    // Start again begins at program 0, so the second request is for program 0 and the total is 1 +
    // 99 = 100.
    EXPECT_EQ(requests[1].program, 0);
    EXPECT_EQ(requests.size(), 100u);
    EXPECT_EQ(slot(2, 98), image(2, 98));
}

// The instrument answers U-1: 01 late or never, and the user cancels the
// first time-out question: the stop line names the slot that is missing, and
// never one that was not asked for.
TEST_F(ReceiveTest, CancelAtTheTimeOutQuestionNamesOnlyWhatWasAskedForAndIsMissing)
{
    // Longer than the 1200 ms time-out, so a late answer can only come once the question is up.
    // `questionOpenMs` is how long time runs while the question is open, 0 or 2000 ms.
    constexpr std::int64_t kLateMs = 2000;
    const struct {
        const char* what;
        bool answered;
        std::int64_t questionOpenMs;
        bool kept;
        const char* stopped;
    } cases[] = {
        { "never answered", false, kLateMs, false, "Stopped: U-1: 01 was not received." },
        // The late answer comes after the stop and is not taken.
        { "Cancel before the late answer", true, 0, false, "Stopped: U-1: 01 was not received." },
        // U-1: 01 arrives with the question open and the receive moves on to
        // U-1: 02, which Cancel keeps from going out.
        { "Cancel after the late answer", true, kLateMs, true, "Stopped: U-1: 02 was not requested." },
    };
    answerDelay = kLateMs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot and the request list are cleared, so each case starts from an empty (0, 0).
        Declaration_Module::QVM_PROG[0][0].reset();
        requests.clear();
        answers = [&](int, int) { return c.answered; };
        prompts->expectThreeButtons(0, kQuestion).whileShown([&] { runUntil(now() + c.questionOpenMs); });
        ReceiveWindow& window = open(1);
        window.StartCom().click();
        runUntil(now() + 5 * kLateMs);
        EXPECT_TRUE(prompts->allShown());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].program, 0);
        // Only when the late answer comes while the question is open is it kept.
        EXPECT_EQ(slot(0, 0), c.kept ? image(0, 0) : Bytes {});
        EXPECT_FALSE(window.controller().timeOutTimer().isActive());
        EXPECT_FALSE(window.controller().requestTimer().isActive());
        EXPECT_EQ(window.Stat().text(), c.stopped);
        window.PushButton1().click();
    }
}

TEST_F(ReceiveTest, DamagedOrStrayDumpsAreIgnoredOrStoredWhereTheyBelong)
{
    // Programs 0 to 4 answer, so at 100 ms the request for program 5 is still open.
    answers = [](int, int program) { return program < 5; };
    prompts->expectThreeButtons(1, kQuestion);
    ReceiveWindow& window = open(8);
    window.StartCom().click();
    runUntil(100);
    ASSERT_EQ(requests.back().program, 5);
    // Four dumps that must not fill slot (7, 5): one byte short, byte 3 changed, bank 10, and
    // program 99.
    Bytes wrongLength = InstrumentMessages::programDump(7, 5, image(7, 5));
    wrongLength.erase(wrongLength.begin() + 20);
    Bytes foreign = InstrumentMessages::programDump(7, 5, image(7, 5));
    foreign[3] = 0x06;
    const Bytes bank10 = InstrumentMessages::programDump(10, 5, image(7, 5));
    const Bytes program99 = InstrumentMessages::programDump(7, 99, image(7, 5));
    for (const Bytes& bad : { wrongLength, foreign, bank10, program99 })
        pending.push_back(bad);
    // The damaged dumps do not stop the time-out: the question still comes 1200 ms later, and slot
    // 5 stays empty.
    runUntil(100 + 1200);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_TRUE(slot(7, 5).empty());

    // Asked again, the instrument still keeps quiet about 5; a dump of
    // another slot lands there and the chain goes on from it.
    ASSERT_EQ(requests.back().program, 5);
    answers = [](int, int) { return true; };
    // An unasked dump for (7, 90) is stored in (7, 90), and the requests then run on to program
    // 98.
    pending.push_back(InstrumentMessages::programDump(7, 90, image(7, 90)));
    runUntil(3000);
    EXPECT_EQ(slot(7, 90), image(7, 90));
    EXPECT_EQ(requests.back().program, 98);
    EXPECT_TRUE(slot(7, 5).empty());
    EXPECT_TRUE(closedAt.has_value());
}

TEST_F(ReceiveTest, CloseMidBankKeepsWhatArrivedAndALateDumpBecomesTheEditBuffer)
{
    ReceiveWindow& window = open(8);
    window.StartCom().click();
    runUntil(200);
    // Answering stops at 200 ms, so the request open at the Close click goes unanswered.
    answers = [](int, int) { return false; };
    runUntil(205);
    const std::size_t arrived = requests.size();
    window.PushButton1().click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_EQ(redrawn, (std::vector<std::int64_t> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    // `k + 1 < arrived` skips the last request, which was never answered.
    for (std::size_t k = 0; k + 1 < arrived; ++k)
        EXPECT_EQ(slot(7, static_cast<int>(k)), image(7, static_cast<int>(k)));

    // Once the receive is closed, a dump for (7, 60) goes to the edit buffer, and no further
    // request goes out.
    pending.push_back(InstrumentMessages::programDump(7, 60, image(7, 60)));
    runUntil(3000);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.GetData(), image(7, 60));
    EXPECT_EQ(requests.size(), arrived);
    EXPECT_TRUE(prompts->shown().empty());
}

TEST_F(ReceiveTest, UnpluggedInstrumentStopsTheReceiveWithCheckConnectionAndNoQuestion)
{
    answers = [&](int, int program) { return program <= 20; };
    prompts->expectMessage("Check connection.");
    ReceiveWindow& window = open(8);
    window.StartCom().click();
    const auto deliver = beforeEachStep;
    beforeEachStep = [&] {
        deliver();
        // Five milliseconds after program 20 is requested, the next send is made to fail, so the
        // request for program 21 cannot go out.
        if (requests.size() == 21 && now() == requests.back().at + 5)
            world->failSendNumber(1);
    };
    runUntil(2000);
    EXPECT_TRUE(prompts->allShown());
    // The failure leaves one error line and shows "Check connection." without the time-out
    // question. Slots 0–20 are kept, slot 21 stays empty, and the stop line reads F-3: 22.
    EXPECT_EQ(errors.lines().size(), 1u);
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(slot(7, k), image(7, k)) << k;
    EXPECT_TRUE(slot(7, 21).empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Stat().text(), "Stopped: F-3: 22 could not be requested.");
    EXPECT_FALSE(window.controller().timeOutTimer().isActive());
    EXPECT_FALSE(window.controller().requestTimer().isActive());
}

TEST_F(ReceiveTest, StartWithoutAnOutputSaysCheckConnectionAndRequestsNothing)
{
    // With no output before Start, nothing is requested; the window stays open with the stop line
    // for U-3: 01.
    world->unplug(synth);
    prompts->expectMessage("Check connection.");
    ReceiveWindow& window = open(3);
    window.StartCom().click();
    runUntil(3000);
    EXPECT_TRUE(prompts->allShown());
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Stat().text(), "Stopped: U-3: 01 could not be requested.");
}

} // namespace
