/*
 * Paces the Transmit window, writing transfer banks held by Transmit_Support one program per
 * TimerFire tick, with a TimerClose pause after each bank. ShowAndSend records paired source and
 * destination lists; StartSending hands the bank at INCR to BankClass::Transmit_Start with this
 * controller as its TransmitTarget, and the bank calls back setStatus, setProgress, armProgramTick
 * and armBankEnd. Started marks a running transfer; once it is cleared, the next tick or bank-end
 * pause closes the window instead of continuing. Event_Close stops both timers and redraws the
 * user banks once.
 */
#include "transfer/core/TransmitController.h"

#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "model/InstrumentNumbers.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "transfer/core/BankClass.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

namespace {

std::string titleFor(int kind, const std::vector<std::int64_t>& destinations, const std::string& listText)
{
    switch (kind) {
    case BankClass::kKindOneBank:
        return "Transmit Program  " + Transmit_Support::get_BankDest_Format(destinations.front());
    case BankClass::kKindUserBanks:
        return "Transmit All User Program  Banks";
    case BankClass::kKindFactoryBanks:
        return "Transmit Factory Program  Banks";
    case BankClass::kKindAllBanks:
        return "Transmit All User and Factory Program  Banks";
    case BankClass::kKindChosenBanks:
        // The list names the source banks, each followed by " , ": sources {0, 5} give " U:1 ,
        // F:1 , ".
        return "Transmit Programs to Banks " + listText;
    default:
        return ":";
    }
}

} // namespace

TransmitController::TransmitController(TransmitView& view)
    : view_(view)
    , TimerFire("Transmit program tick", 0, [this] { TimerFire_Action(); })
    , TimerClose("Transmit bank end", kBankEndPauseMs, [this] { TimerClose_Action(); })
{
    const int period = WinPrgSend_supportModule::openSlider(kSliderLayoutValue);
    view_.setSlider(period);
    view_.setPeriodCaption(WinPrgSend_supportModule::periodCaption(period));
}

TransmitController::~TransmitController() = default;

bool TransmitController::ShowAndSend(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)
{
    // Source i is written into destination i, so the lists must pair up by index.
    if (sources.empty() || sources.size() != destinations.size()) {
        ErrorReport::failed("transmit: nothing sent",
            std::to_string(sources.size()) + " source and " + std::to_string(destinations.size())
                + " destination banks");
        return false;
    }
    transmit_TYPE = kind;
    std::string listText;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        bank_Source.push_back(sources[i]);
        bank_Destin.push_back(destinations[i]);
        listText += Transmit_Support::get_BankDest_Format_sm(sources[i]) + " , ";
    }
    // INCR indexes the bank pair being sent, starting with the first.
    INCR = 0;
    view_.setProgressMaximum(kProgressMaximum);
    view_.setTitle(titleFor(kind, bank_Destin, listText));
    if (autostart)
        StartSending();
    return true;
}

void TransmitController::StartSending()
{
    // A second start while running, or any start after the close, does nothing.
    if (Started || closed_)
        return;
    BankClass* bank = Transmit_Support::at(bank_Source.at(INCR));
    if (bank == nullptr) {
        ErrorReport::failed("transmit: nothing sent", "no transfer bank " + std::to_string(bank_Source.at(INCR)));
        return;
    }
    // This is checked before Started is set, so a missing output leaves nothing counted as
    // running.
    if (!TransferHooks::outputOpen()) {
        view_.setStatus("Stopped: nothing was written.");
        stopForConnection();
        return;
    }
    Started = true;
    // A false from the bank clears Started again in stopForConnection.
    if (!bank->Transmit_Start(*this, bank_Destin.at(INCR)))
        stopForConnection();
}

void TransmitController::StartCom_Action()
{
    StartSending();
}

void TransmitController::PushClose_Action()
{
    if (Started) {
        // The tick closes the window, so that no further program goes out.
        Started = false;
        // The close waits one period after the last write instead of cutting into it.
        armProgramTick();
        return;
    }
    view_.closeWindow();
}

void TransmitController::TimerFire_Action()
{
    if (!Started) {
        view_.closeWindow();
        return;
    }
    BankClass* bank = Transmit_Support::at(bank_Source.at(INCR));
    // A missing bank or a refused program stops the transfer where it is.
    if (bank == nullptr || !bank->Transmit_Prog(*this))
        stopForConnection();
}

void TransmitController::TimerClose_Action()
{
    // "Close" during the pause stops the transfer instead of letting the
    // pause start the next bank.
    if (Started && transmit_TYPE != BankClass::kKindOneBank && INCR + 1 < bank_Source.size()) {
        ++INCR;
        // Started is cleared because StartSending returns at once while it is set.
        Started = false;
        StartSending();
        return;
    }
    view_.closeWindow();
}

void TransmitController::TM_ValueChanged(int value)
{
    // armProgramTick reads the shared period at each arming, so a change applies from the next
    // program.
    WinPrgSend_supportModule::TimerSpoolPeriod = value;
    view_.setPeriodCaption(WinPrgSend_supportModule::periodCaption(value));
}

void TransmitController::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    Started = false;
    TimerFire.stop();
    TimerClose.stop();
    // Only the user banks' lists redraw.
    for (std::int64_t bank = 0; bank < InstrumentNumbers::kUserBankCount; ++bank)
        Bank_Module::updateProgramBanks(bank);
    Program_Module::Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
}

void TransmitController::setStatus(const std::string& text)
{
    view_.setStatus(text);
}

void TransmitController::setProgress(std::int64_t value)
{
    view_.setProgress(static_cast<int>(value));
}

void TransmitController::armProgramTick()
{
    TimerFire.setInterval(static_cast<int>(WinPrgSend_supportModule::TimerSpoolPeriod));
    TimerFire.start();
}

void TransmitController::armBankEnd()
{
    // TimerClose's 300 ms interval was fixed in the constructor.
    TimerClose.start();
}

void TransmitController::disableStart()
{
    view_.setStartEnabled(false);
}

void TransmitController::stopForConnection()
{
    // The window stays open; INCR is unchanged, so a new start resumes at the same bank pair.
    Started = false;
    TimerFire.stop();
    TimerClose.stop();
    prompts().message(QString::fromLatin1(InstrumentHooks::kCheckConnection));
}
