#include "transfer/core/ReceiveController.h"

#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/InstrumentHooks.h"
#include "model/InstrumentNumbers.h"
#include "model/Window_Menus.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "platform/midi/MidiError.h"
#include "sysex/formats/SysexLayout.h"
#include "transfer/core/TransferHooks.h"

#include <utility>

namespace {

constexpr std::int64_t kFirstFactoryMode = InstrumentNumbers::kUserBankCount + 1;
constexpr std::int64_t kLastBankMode = InstrumentNumbers::kBankCount;

bool singleBank(std::int64_t mode)
{
    return mode >= 1 && mode <= kLastBankMode;
}

// "U-3", "F-2": the bank of a single-bank mode, as the window's lines name it.
std::string modeBankText(std::int64_t mode)
{
    if (mode < kFirstFactoryMode)
        return "U-" + std::to_string(mode);
    return "F-" + std::to_string(mode - InstrumentNumbers::kUserBankCount);
}

// Raises a flag for a scope, however the scope is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

ReceiveController::ReceiveController(ReceiveView& view)
    : view_(view)
    , Timer1("Receive request", kRequestDelayMs, [this] { Timer1_Action(); })
    , TimerREC("Receive time-out", kTimeOutMs, [this] { TimerREC_Action(); })
{
}

ReceiveController::~ReceiveController()
{
    ReceiveWindowLink::slot.clearIf(this);
}

void ReceiveController::ShowMe(std::int64_t mode)
{
    MIDI_Module::Receive_TYPE = mode;
    if (singleBank(mode))
        view_.setTitle("Receive Program " + Window_Menus::GetBankNameLong(mode - 1));
    else if (mode == kAllUserBanks)
        view_.setTitle("Receive User Program Banks");
    else
        return;
    open_ = true;
    ReceiveWindowLink::slot.install(this);
    view_.showWindow();
}

void ReceiveController::Event_Activate()
{
    const std::int64_t mode = MIDI_Module::Receive_TYPE;
    if (singleBank(mode))
        view_.setTitle("Receive Program Bank " + modeBankText(mode));
    else if (mode == kAllUserBanks)
        view_.setTitle("Receive Program Banks");
}

void ReceiveController::StartCom_Action()
{
    stopped_ = false;
    view_.setStatus("Check MIDI Communication");
    Program_Module::Receive_ON = true;
    const std::int64_t mode = MIDI_Module::Receive_TYPE;
    std::int64_t bank = 0;
    if (singleBank(mode)) {
        view_.setProgressMaximum(kProgressMaximum);
        view_.setStatus("Requesting Program Bank " + modeBankText(mode));
        bank = mode - 1;
    } else if (mode == kAllUserBanks) {
        view_.setProgressMaximum(kProgressMaximum);
        view_.setStatus("Requesting All Program Banks ");
    } else {
        return;
    }
    FireReq = SysexLayout::kProgramRequestCommand;
    FireHH = bank;
    FireLL = 0;
    requested_ = false;
    Timer1.stop();
    // The first request is guarded as well: an instrument that never answers
    // would otherwise leave the window waiting without a word.
    request();
}

void ReceiveController::PushButton1_Action()
{
    view_.closeWindow();
}

void ReceiveController::Timer1_Action()
{
    request();
}

void ReceiveController::TimerREC_Action()
{
    TimerREC.stop();
    if (asking_ || stopped_)
        return;
    // Asking again cannot reach an instrument whose connection is gone.
    if (!TransferHooks::outputOpen()) {
        connectionLost();
        return;
    }
    {
        const RaisedFlag asking(asking_);
        TransferHooks::questionBox(kTimeOutQuestion, true, true, false);
    }
    if (!open_)
        return;
    if (Declaration_Module::OKSelect == 1) {
        request();
        return;
    }
    stop("Stopped: " + pendingSlot() + (requested_ ? " was not received." : " was not requested."));
}

void ReceiveController::Event_Close()
{
    if (!open_)
        return;
    open_ = false;
    Timer1.stop();
    TimerREC.stop();
    ReceiveWindowLink::slot.clearIf(this);
    for (std::int64_t bank = 0; bank < InstrumentNumbers::kBankCount; ++bank)
        Bank_Module::updateProgramBanks(bank);
    Program_Module::Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
}

void ReceiveController::Fire_Req(std::int64_t type, std::int64_t bank, std::int64_t program)
{
    if (stopped_)
        return;
    // While a request is pending, a dump of a slot before it (the late
    // answer to a request that was repeated) is stored but does not take the
    // chain back: asking again for what is already being asked for would
    // make every later slot go out twice.
    const bool pending = asking_ || Timer1.isActive() || TimerREC.isActive();
    if (pending && std::make_pair(bank, program) <= std::make_pair(FireHH, FireLL))
        return;
    FireReq = type;
    FireHH = bank;
    FireLL = program;
    requested_ = false;
    TimerREC.stop();
    // While the time-out question is open its answer sends the request: sent
    // now, it would run into a time-out of its own and a second question
    // on top of the first.
    if (!asking_)
        Timer1.start();
}

void ReceiveController::setProgress(std::int64_t value)
{
    view_.setProgress(static_cast<int>(value));
}

void ReceiveController::setStatus(const std::string& text)
{
    view_.setStatus(text);
}

void ReceiveController::close()
{
    view_.closeWindow();
}

void ReceiveController::request()
{
    if (!TransferHooks::outputOpen()) {
        connectionLost();
        return;
    }
    TimerREC.start();
    // Before the send: an answer that comes back inside it moves the receive
    // on to a slot not yet asked for.
    requested_ = true;
    try {
        TransferHooks::requestDump(FireReq, FireHH, FireLL);
    } catch (const MidiError& error) {
        ErrorReport::failed("receive: requesting " + pendingSlot(), error.what());
        connectionLost();
    }
}

void ReceiveController::connectionLost()
{
    // No question: asking again cannot reach an instrument that is gone. The
    // programs received so far stay; "Start" begins again once it is back.
    stop("Stopped: " + pendingSlot() + " could not be requested.");
    prompts().message(QString::fromLatin1(InstrumentHooks::kCheckConnection));
}

void ReceiveController::stop(const std::string& status)
{
    // Both timers: neither a request nor a question may follow.
    Timer1.stop();
    TimerREC.stop();
    stopped_ = true;
    view_.setStatus(status);
}

std::string ReceiveController::pendingSlot() const
{
    return Window_Menus::GetBankProgram(FireHH, FireLL);
}
