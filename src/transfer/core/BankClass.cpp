/*
 * Stages whole banks of programs and hands them to the Transmit window, which writes them out one
 * program at a time. The Write_* calls first fill transfer banks with copies of the editor's
 * programs. Write_Bank_Phantom fills them from the selected phantom bank instead. All of them, and
 * the Send_* calls, then pass sources, destinations and a kind to the window through showAndSend.
 * Transmit_Start resets INCR and writes program 0 itself. Each later Transmit_Prog writes
 * PRG[INCR], reports it, arms the next tick and advances INCR. Once INCR passes the last program,
 * Transmit_End arms the bank end. send_To_Bank and INCR are the state these calls share.
 */
#include "transfer/core/BankClass.h"

#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "model/PhantomLink.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/core/ErrorReport.h"
#include "platform/midi/MidiError.h"
#include "transfer/core/TransferHooks.h"
#include "transfer/core/TransmitTarget.h"
#include "transfer/core/TransmitWindowHooks.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"

namespace {

// Shown for a slot that is passed over, whether it is empty or refused; progress and the tick
// still advance for it.
constexpr const char* kSkippedStatus = "...";

// What the window says when the transmit stops at a slot: it and the slots
// after it keep what they held, in the instrument and in the editor.
std::string notWritten(const std::string& slot)
{
    // For slot "U-1 P 01" this gives "Stopped: U-1 P 01 was not written."
    return "Stopped: " + slot + " was not written.";
}

// Every Send_* and Write_* path reaches the window through here; the kind constant chooses the
// window's transmit mode.
void showAndSend(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)
{
    TransmitWindowHooks::showAndSend(kind, sources, destinations, autostart);
}

} // namespace

BankClass::BankClass(std::int64_t bank)
    : bank_Index(bank)
{
}

bool BankClass::Transmit_Start(TransmitTarget& window, std::int64_t destination)
{
    // Set before the first write, because Transmit_Prog formats the slot text and addresses the
    // write with it. Clearing INCR makes a restart begin again at program 0.
    send_To_Bank = destination;
    INCR = 0;
    const bool written = Transmit_Prog(window);
    if (written) {
        window.setProgress(0);
        window.armProgramTick();
    }
    // Start is disabled whether or not program 0 went out.
    window.disableStart();
    return written;
}

bool BankClass::Transmit_Prog(TransmitTarget& window)
{
    // Past the last program nothing is written. True is returned, so the end is not taken for a
    // stop.
    if (INCR > InstrumentNumbers::kLastProgram) {
        Transmit_End(window);
        return true;
    }
    TZ_program& program = PRG[static_cast<std::size_t>(INCR)];
    if (program.OK()) {
        // Formatted once so that every stop message for this program names the same slot.
        const std::string slot = Vozavor_DI1_Module::FormatPrg(send_To_Bank, INCR);
        // Without an output the send would reach nobody and still count the
        // slot as written.
        if (!TransferHooks::outputOpen()) {
            window.setStatus(notWritten(slot));
            return false;
        }
        try {
            if (!TransferHooks::writeProgram(program, send_To_Bank, INCR, false)) {
                // The output went while the program was being written (a
                // MIDI server that died meanwhile): the transmit stops at it.
                if (!TransferHooks::outputOpen()) {
                    window.setStatus(notWritten(slot));
                    return false;
                }
                // A refused destination: passed over like an empty slot.
                window.setStatus(kSkippedStatus);
            } else {
                window.setStatus(
                    "Writing  to: " + Vozavor_DI1_Module::FormatPrg(send_To_Bank, INCR) + "   " + program.Name());
            }
        } catch (const MidiError& error) {
            // The error is reported and the transfer stops at this slot; INCR is not advanced.
            ErrorReport::failed("transmit: writing " + slot, error.what());
            window.setStatus(notWritten(slot));
            return false;
        }
    } else {
        window.setStatus(kSkippedStatus);
    }
    // Progress shows the program just handled, before the increment: after program 5 it reads 5.
    window.setProgress(INCR);
    window.armProgramTick();
    // Incremented after the tick is armed, so the next tick handles the next program.
    ++INCR;
    return true;
}

void BankClass::Transmit_End(TransmitTarget& window)
{
    window.armBankEnd();
}

std::string BankClass::get_Prog_Format(std::int64_t program) const
{
    // Names the slot in this transfer bank's own bank, not in the destination send_To_Bank.
    return Vozavor_DI1_Module::FormatPrg(bank_Index, program);
}

void BankClass::Send_Bank(std::int64_t bank, bool autostart)
{
    send_To_Bank = bank;
    showAndSend(kKindOneBank, { bank_Index }, { bank }, autostart);
    // The destination bank's lists are redrawn once the window call has returned.
    Bank_Module::updateProgramBanks(bank);
}

void BankClass::Send_Selected(
    const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)
{
    // With no sources, send_To_Bank keeps its previous value.
    if (!sources.empty())
        send_To_Bank = sources.front();
    showAndSend(kKindChosenBanks, sources, destinations, autostart);
}

void BankClass::Send_Banks_ALL(bool autostart)
{
    // Each bank goes into itself. Nothing is copied first, so every transfer bank is sent as it
    // stands.
    const std::vector<std::int64_t> all = WinPrgSend_supportModule::numbers(0, InstrumentNumbers::kLastBank);
    showAndSend(kKindAllBanks, all, all, autostart);
}

void BankClass::Write_Bank(std::int64_t bank, bool autostart)
{
    // bank_Index is this bank's own, so no new transfer bank is placed; the destination b may
    // differ.
    CopyFromBank(bank_Index);
    Send_Bank(bank, autostart);
}

void BankClass::Write_Banks_USER(bool autostart)
{
    // With five user banks among ten, this is banks 0..4 and the factory call covers 5..9.
    writeBanks(kKindUserBanks, 0, InstrumentNumbers::kUserBankCount - 1, autostart);
}

void BankClass::Write_Banks_FACTORY(bool autostart)
{
    writeBanks(kKindFactoryBanks, InstrumentNumbers::kUserBankCount, InstrumentNumbers::kLastBank, autostart);
}

void BankClass::Write_Banks_ALL(bool autostart)
{
    writeBanks(kKindAllBanks, 0, InstrumentNumbers::kLastBank, autostart);
}

void BankClass::Write_Bank_Phantom(std::int64_t bank, bool autostart)
{
    const PhantomLink& phantom = PhantomLink::slot.current();
    for (std::int64_t i = 0; i < kPrograms; ++i) {
        const TZ_program* program = phantom.PHAN_P(i);
        TZ_program& slot = PRG[static_cast<std::size_t>(i)];
        // A missing phantom program, or one without an image, leaves an empty slot, which
        // Transmit_Prog passes over.
        if (program != nullptr && program->Data)
            slot.CopyFrom(*program);
        else
            slot = TZ_program();
    }
    Send_Bank(bank, autostart);
}

void BankClass::CopyFromBank(std::int64_t bank)
{
    BankClass* target = this;
    // The copies go into a newly placed transfer bank of that slot, not into this one's PRG.
    if (bank != bank_Index)
        target = &Transmit_Support::placeNew(bank);
    const auto& row = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank));
    for (std::int64_t i = 0; i < kPrograms; ++i) {
        const auto& held = row[static_cast<std::size_t>(i)];
        TZ_program& slot = target->PRG[static_cast<std::size_t>(i)];
        // An empty editor slot leaves an empty program, which is passed over.
        if (held && held->Data)
            slot.CopyFrom(*held);
        else
            slot = TZ_program();
    }
}

void BankClass::writeBanks(int kind, std::int64_t first, std::int64_t last, bool autostart)
{
    // All the banks are copied before the window opens, so every transfer bank is ready before its
    // first tick.
    const std::vector<std::int64_t> list = WinPrgSend_supportModule::numbers(first, last);
    for (const std::int64_t bank : list)
        CopyFromBank(bank);
    showAndSend(kind, list, list, autostart);
}
