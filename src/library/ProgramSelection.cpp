/*
 * Makes a bank slot the current program, keeps the bank lists' marks in step, and sends the choice
 * to the instrument. It also repaints lists after a bank changes and sets every list's row style.
 * Each window's lists are reached through a link slot that may be empty, and each use checks for
 * nullptr first.
 */
#include "library/ProgramSelection.h"

#include "library/BankPageListsLink.h"
#include "library/LibrarianListsLink.h"
#include "library/core/LibraryGlobals.h"
#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "platform/core/ErrorReport.h"
#include "sysex/RUD_MIDI_Module.h"

namespace NewLibrary_Module {

namespace {

constexpr std::int64_t kNoRow = -1;
constexpr std::int64_t kHighestProgram = 98;
constexpr std::int64_t kControlChange = 0xB0;
constexpr std::int64_t kProgramChange = 0xC0;
constexpr std::int64_t kBankSelectLow = 32;

} // namespace

void SelectBankProgram(std::int64_t bank, std::int64_t program, bool send)
{
    if (program == kNoRow) {
        return;
    }
    // Valid slots are banks 0..9 and programs 0..98. Bank 10 or program 99 is reported and leaves
    // Cur_SBn, Cur_SPr and the edit buffer unchanged.
    if (bank < 0 || bank >= kBankLists || program < 0 || program > kHighestProgram) {
        ErrorReport::failed("no program was selected",
            "bank " + std::to_string(bank) + ", program " + std::to_string(program)
                + " is not a slot of the instrument");
        return;
    }
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    Program_Module::Cur_SBn = bank;
    Program_Module::Cur_SPr = program;
    // An empty slot leaves the edit buffer's previous contents, yet the slot still becomes current
    // and is displayed.
    if (slot && slot->Data) {
        Declaration_Module::EVL_EDIT.CopyFrom(*slot);
    }
    Declaration_Module::EVL_EDIT.Display_Sound();

    if (BankPageListsLink* lists = BankPageListsLink::slot.current()) {
        // Only a list that shows a selection needs clearing and repainting.
        for (std::int64_t other = 0; other < kBankLists; ++other) {
            if (other != bank && lists->listIndex(other) >= 0) {
                lists->setListIndex(other, kNoRow);
            }
        }
        // The chosen bank's list is set last, after the others are cleared, so only this slot
        // shows a mark.
        lists->setListIndex(bank, program);
    }

    // While received data is being applied, selecting changes only the editor's state and sends
    // nothing.
    if (!send || Declarations::applyingReceivedData()) {
        return;
    }
    const std::int64_t channel = Key_Piano_Module::MIDI_CH;
    // The bank travels in controller 32 alone; no controller 0 is sent.
    MIDI_Module::Send_CC(kControlChange + channel, kBankSelectLow, bank);
    // Status bytes add the channel: with channel 2, bank 3 and program 12, this gives 0xB2, 32, 3
    // and then 0xC2, 12.
    MIDI_Module::Send_PR(kProgramChange + channel, program);
    // The dump request for the same slot follows the program change.
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, bank, program);
}

void UpdateProgramBanks(std::int64_t bank)
{
    BankPageListsLink* lists = BankPageListsLink::slot.current();
    if (lists != nullptr && lists->visible()) {
        lists->action(bank);
    }
    LibrarianListsLink* librarian = LibrarianListsLink::slot.current();
    // The librarian's list is refreshed only while Win_Lib_prg is set and its lists are installed.
    if (Win_Lib_prg && librarian != nullptr) {
        librarian->refreshBankList();
    }
}

void Change_List_View_Mode(std::int64_t mode)
{
    RowsHeight = rowsHeightOf(mode);
    if (BankPageListsLink* lists = BankPageListsLink::slot.current()) {
        for (std::int64_t bank = 0; bank < kBankLists; ++bank) {
            lists->changeView(bank, mode);
        }
        lists->changeBrowserView(mode);
    }
    LibrarianListsLink* librarian = LibrarianListsLink::slot.current();
    if (Win_Lib_prg && librarian != nullptr) {
        librarian->setDefaultRowHeights(RowsHeight);
        librarian->displayCats();
    }
}

} // namespace NewLibrary_Module
