/*
 * Checks instrument slots and writes one program into one of them. writeOrSay refuses a slot
 * outside the range, then needs an open MIDI output. It copies the old program before sending,
 * because the write replaces the stored program, and records that copy for undo only once the send
 * has succeeded.
 */
#include "transfer/ProgramSlotWrite.h"

#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "platform/midi/MidiError.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/ZZZZZ.h"
#include "sysex/formats/SysexLayout.h"

#include <optional>
#include <string>

namespace ProgramSlotWrite {

namespace {

void sayCheckConnection()
{
    // The prompt text comes from InstrumentHooks and is shown as a message box.
    prompts().message(QString::fromLatin1(InstrumentHooks::kCheckConnection));
}

} // namespace

bool isSlot(std::int64_t bank, std::int64_t program)
{
    return SysexLayout::isInstrumentSlot(bank, program);
}

TZ_program* slotProgram(std::int64_t bank, std::int64_t program)
{
    if (!isSlot(bank, program))
        return nullptr;
    const auto& held = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // Only an image of exactly the full length counts as a program. Shorter or longer images give
    // null.
    if (!held || !held->Data || held->Data->size() != SysexLayout::kImageLength)
        return nullptr;
    return held.get();
}

bool writeOrSay(const TZ_program& program, std::int64_t bank, std::int64_t number, const TZ_program* previous)
{
    if (!isSlot(bank, number)) {
        ErrorReport::failed(
            "nothing was written to bank " + std::to_string(bank) + ", program " + std::to_string(number),
            "not a slot of the instrument");
        return false;
    }
    // Checked first, so that a write nobody can receive never marks the slot
    // as written.
    if (!MIDI_Module::OutputOpenOrSay())
        return false;
    // A copy: the write replaces the slot's program, which may be `previous`.
    std::optional<TZ_program> replaced;
    if (previous != nullptr)
        replaced = *previous;
    try {
        // A send that answers false returns without a message of its own and without an undo
        // entry.
        if (!ZZZZZ::Send_Write_Program(program, bank, number, true))
            return false;
    } catch (const MidiError& error) {
        ErrorReport::failed(
            "program write to bank " + std::to_string(bank) + ", program " + std::to_string(number), error.what());
        // The error is logged first, then the user is asked to check the connection.
        sayCheckConnection();
        return false;
    }
    // The undo entry is made only after a successful send, so a failed write leaves the undo stack
    // unchanged.
    if (replaced)
        replaced->set_PRG_UNDO(bank, number);
    return true;
}

} // namespace ProgramSlotWrite
