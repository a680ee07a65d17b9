/*
 * Builds the program-write and edit-buffer SysEx messages from a program's image and sends them
 * through the shared MIDIOutXBuffer. A slot outside the instrument, or an image that is not full
 * length, is refused with one reported line. A slot write stores a private copy in the bank store
 * (QVM_PROG) only after the send succeeds, and can then redraw the bank. An edit-buffer send can
 * first copy the program into EVL_EDIT and show it.
 */
#include "sysex/ZZZZZ.h"

#include "midi/MidiSends.h"
#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "sysex/SysexHooks.h"
#include "sysex/SysexRefusal.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/SysexMessages.h"

#include <memory>

namespace ZZZZZ {

namespace {

using SysexLayout::kImageLength;

std::string slotText(std::int64_t bank, std::int64_t number)
{
    return "bank " + std::to_string(bank) + ", program " + std::to_string(number);
}

bool hasWholeImage(const TZ_program& program)
{
    // A program with no image, or with an image of any other length, is not whole; imageText then
    // names that length or says "no image".
    return program.Data && program.Data->size() == kImageLength;
}

std::string imageText(const TZ_program& program)
{
    return program.Data ? "an image of " + std::to_string(program.Data->size()) + " bytes" : "no image";
}

} // namespace

std::string Format_TZ_program(const TZ_program& program, std::int64_t bank, std::int64_t number)
{
    if (!SysexLayout::isInstrumentSlot(bank, number)) {
        SysexRefusal::report("program write to " + slotText(bank, number) + ", not a slot of the instrument");
        return {};
    }
    if (!hasWholeImage(program)) {
        SysexRefusal::report("program write of " + imageText(program) + " to " + slotText(bank, number));
        return {};
    }
    return SysexMessages::programWrite(*program.Data, bank, number);
}

std::string Format_TRZ_program_Edit(const TZ_program& program)
{
    if (!hasWholeImage(program)) {
        SysexRefusal::report("edit-buffer message of " + imageText(program));
        return {};
    }
    return SysexMessages::editBufferDump(*program.Data);
}

bool Send_Write_Program(const TZ_program& program, std::int64_t bank, std::int64_t number, bool refresh)
{
    std::string message = Format_TZ_program(program, bank, number);
    // An empty message means Format_TZ_program refused and has already reported it, so nothing is
    // reported again.
    if (message.empty()) {
        return false;
    }
    // The slot only counts as written once the instrument can have received
    // it.
    if (!MIDI_Module::OutputOpen()) {
        return false;
    }
    // From here on the shared buffer holds this message, whatever the send's outcome.
    Declaration_Module::MIDIOutXBuffer = std::move(message);
    // The output can still go before the send (a MIDI server that dies
    // meanwhile): then nothing went out.
    if (!MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer)) {
        return false;
    }
    // The bank store and the redraw come only after a successful send, so a slot the instrument
    // did not receive is never recorded here.
    PUSHpr(program, bank, number);
    if (refresh) {
        Bank_Module::updateProgramBanks(bank);
    }
    return true;
}

void PUSHpr(const TZ_program& program, std::int64_t bank, std::int64_t number)
{
    using Declaration_Module::kBankStoreBanks;
    using Declaration_Module::kBankStoreSlots;
    // PUSHpr checks the slot against the bank store's own dimensions, separately from the
    // instrument-slot check in Format_TZ_program, because it can be called on its own.
    if (bank < 0 || bank >= static_cast<std::int64_t>(kBankStoreBanks) || number < 0
        || number >= static_cast<std::int64_t>(kBankStoreSlots)) {
        SysexRefusal::report("bank store has no " + slotText(bank, number));
        return;
    }
    // A fresh program takes the copy and replaces whatever the slot held, so the store shares no
    // object with the caller.
    auto copy = std::make_shared<TZ_program>();
    copy->CopyFrom(program);
    Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)] = std::move(copy);
}

void Send_Edit_Program(const TZ_program& program, bool copy)
{
    std::string message = Format_TRZ_program_Edit(program);
    if (message.empty()) {
        return;
    }
    Declaration_Module::MIDIOutXBuffer = std::move(message);
    if (copy) {
        TZ_program& editBuffer = Declaration_Module::EVL_EDIT;
        // When the program is the edit buffer itself, the self-copy is skipped and only the
        // display runs.
        if (&program != &editBuffer) {
            editBuffer.CopyFrom(program);
        }
        editBuffer.Display_Sound();
    }
    // Nothing here depends on the send's outcome; the editor's edit buffer has already been
    // updated and shown.
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

} // namespace ZZZZZ
