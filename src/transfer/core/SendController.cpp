/*
 * Spools prepared program writes to the instrument, one per tick of TimerSpool. fillQueue builds
 * every entry (the write message, a kept copy of the program and a caption) plus a sent_ flag per
 * entry. Transmit_Start_PRG sends entry 0 at once and arms the timer; each tick calls
 * Transmit_Continue_PRG, which sends entry DATA_INCR and re-arms. When the send fails or ends,
 * refreshTheBank_Prg hands only the flagged entries to the editor's bank, and the window's close
 * reaches Event_Close, which stops the timer and redraws the queued bank once.
 */
#include "transfer/core/SendController.h"

#include "model/Bank_Module.h"
#include "model/InstrumentHooks.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "platform/midi/MidiError.h"
#include "sysex/formats/SysexLayout.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/WinPrgSend_supportModule.h"

namespace {

// The slot label of the Send window's lines: "U-5: 41".
std::string slotLabel(std::int64_t bank, std::int64_t slot)
{
    // The slot is shown one-based, so slot 40 of a bank reads as "41" after the bank name.
    return Vozavor_DI1_Module::Get_Bank_Name(bank) + ": " + std::to_string(slot + 1);
}

void redraw(std::int64_t bank)
{
    Bank_Module::updateProgramBanks(bank);
}

} // namespace

SendController::SendController(SendView& view)
    : view_(view)
    , TimerSpool("Send spool tick", 0, [this] { TimerSpool_Action(); })
{
    // The shared period is kept when it lies in 1..1000 and otherwise becomes 150; the slider and
    // the caption show that same value.
    const int period = WinPrgSend_supportModule::openSlider(kSliderLayoutValue);
    view_.setSlider(period);
    view_.setPeriodCaption(WinPrgSend_supportModule::periodCaption(period));
}

SendController::~SendController() = default;

void SendController::set_Boxes(const std::string& lineA, const std::string& lineB)
{
    view_.setLineA(lineA);
    view_.setLineB(lineB);
}

void SendController::reset_BCKP()
{
    // Both vectors are cleared together so that sent_ always has one flag per entry.
    entries_.clear();
    sent_.clear();
}

std::string SendController::Make_Write_Program(const TZ_program& program, std::int64_t bank, std::int64_t slot)
{
    return InstrumentHooks::formatProgramWrite(program, bank, slot);
}

bool SendController::fillQueue(std::int64_t bank, const std::vector<std::int64_t>& slotList,
    const std::function<const TZ_program*(std::size_t k)>& source)
{
    // The old queue is cleared before anything is checked, so a refused fill leaves an empty queue
    // rather than the previous one.
    reset_BCKP();
    bank_ = bank;
    std::vector<ProgramWriteEntry> made;
    made.reserve(slotList.size());
    // Only the first kMaxEntries slots are taken: a list of 120 slots queues 99 entries, and
    // source is never asked for k of 99 or more.
    for (std::size_t k = 0; k < slotList.size() && k < kMaxEntries; ++k) {
        const TZ_program* program = source(k);
        if (program == nullptr) {
            ErrorReport::failed("send: nothing queued", "no program for entry " + std::to_string(k));
            return false;
        }
        ProgramWriteEntry entry;
        entry.message = Make_Write_Program(*program, bank, slotList[k]);
        // An empty message means the address or the image was refused; returning here discards
        // made, so nothing is queued.
        if (entry.message.empty())
            return false;
        entry.bank = bank;
        entry.slot = slotList[k];
        // refreshTheBank_Prg later hands this kept program, not source(k), to keepWritten.
        entry.kept.CopyFrom(*program);
        entry.caption = "Transmitting... " + slotLabel(bank, entry.slot) + "  " + entry.kept.Name();
        made.push_back(std::move(entry));
    }
    // The queue is replaced only after every message was made; all sent_ flags start false.
    entries_ = std::move(made);
    sent_.assign(entries_.size(), false);
    return true;
}

void SendController::PushOK_Action()
{
    Transmit_Start_PRG();
}

void SendController::PushCAN_Action()
{
    // While the timer is armed a send is running, and Cancel is ignored.
    if (TimerSpool.isActive())
        return;
    Transmit_Stop_Prg();
}

void SendController::PushMORE_Action()
{
    a_More(!isMore_);
}

void SendController::ButDone_Action()
{
    Transmit_Stop_Prg();
}

void SendController::TM_ValueChanged(int value)
{
    // armTimer reads the shared period at each arming, so a change applies from the next tick and
    // also reaches the Transmit window.
    WinPrgSend_supportModule::TimerSpoolPeriod = value;
    view_.setPeriodCaption(WinPrgSend_supportModule::periodCaption(value));
}

void SendController::TimerSpool_Action()
{
    Transmit_Continue_PRG();
}

void SendController::Event_MouseDown()
{
    if (TimerSpool.isActive())
        return;
    view_.closeWindow();
}

void SendController::Event_Close()
{
    // Later closes do nothing; stopping the timer keeps a pending tick from sending after the
    // window has gone.
    if (closed_)
        return;
    closed_ = true;
    TimerSpool.stop();
    redraw(bank_);
}

void SendController::a_More(bool on)
{
    isMore_ = on;
    view_.setExtended(on);
}

void SendController::Transmit_Start_PRG()
{
    view_.setDoneVisible(false);
    // DATA_INCR is the index of the next entry to send; it stays 0 when the queue is empty or
    // entry 0 fails.
    DATA_INCR = 0;
    if (entries_.empty())
        return;
    // Any armed tick is stopped first so that a restart does not run alongside an earlier send.
    TimerSpool.stop();
    view_.clearList();
    if (!sendEntry(0))
        return;
    // With three entries, entry 0 goes out now, entries 1 and 2 on two ticks, and a third tick
    // finds DATA_INCR == 3 and ends; a single entry ends at once.
    DATA_INCR = 1;
    if (entries_.size() > 1) {
        view_.setPeriodCaption(WinPrgSend_supportModule::periodCaption(view_.sliderValue()));
        armTimer();
    } else {
        Transmit_Stop_Prg();
    }
}

void SendController::Transmit_Continue_PRG()
{
    // In the extended view the window stays open with DONE shown so the list can be read;
    // ButDone_Action then finishes the send.
    if (DATA_INCR >= entries_.size()) {
        TimerSpool.stop();
        if (isMore_)
            view_.setDoneVisible(true);
        else
            Transmit_Stop_Prg();
        return;
    }
    if (!sendEntry(DATA_INCR))
        return;
    view_.setLineB({});
    ++DATA_INCR;
    // The timer fires once per arming, so it is armed again after each entry.
    armTimer();
}

void SendController::Transmit_Stop_Prg()
{
    // The bank is refreshed before the close; Event_Close then redraws bank_.
    refreshTheBank_Prg();
    view_.closeWindow();
}

void SendController::refreshTheBank_Prg()
{
    // In sending order, so that a slot written twice keeps what went out
    // last.
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        // Unsent entries are passed over, so a stopped send keeps only what went out.
        if (!sent_[k])
            continue;
        const ProgramWriteEntry& entry = entries_[k];
        TransferHooks::keepWritten(entry.kept, entry.bank, entry.slot);
        redraw(entry.bank);
    }
}

bool SendController::sendEntry(std::size_t k)
{
    const ProgramWriteEntry& entry = entries_[k];
    bool wentOut = false;
    // Without an output the send would reach nobody and the slot would
    // still count as written.
    if (TransferHooks::outputOpen()) {
        try {
            TransferHooks::sendSysex(entry.message);
            wentOut = true;
        } catch (const MidiError& error) {
            ErrorReport::failed("send: writing " + slotLabel(entry.bank, entry.slot), error.what());
        }
    }
    if (!wentOut) {
        TimerSpool.stop();
        // What did go out stays written, whatever closes the window next.
        refreshTheBank_Prg();
        prompts().message(QString::fromLatin1(InstrumentHooks::kCheckConnection));
        return false;
    }
    // The bank and slot shown are read back from the message's own bytes, not from the entry's
    // fields.
    sent_[k] = true;
    const auto bank = static_cast<std::int64_t>(entry.message[SysexLayout::kProgramBankOffset]);
    const auto slot = static_cast<std::int64_t>(entry.message[SysexLayout::kProgramNumberOffset]);
    const std::string line = "To:  " + slotLabel(bank, slot) + "  " + entry.caption;
    view_.setLineA(line);
    // Each sent line is appended to the list that Transmit_Start_PRG cleared.
    view_.addListRow(line);
    return true;
}

void SendController::armTimer()
{
    TimerSpool.setInterval(static_cast<int>(WinPrgSend_supportModule::TimerSpoolPeriod));
    TimerSpool.start();
}
