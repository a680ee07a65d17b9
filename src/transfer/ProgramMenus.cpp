/*
 * Turns a choice from a bank slot's popup into one program action. ProgBankMenu pairs each caption
 * with an action code, shows the list at the mouse and hands the chosen code and the slot to
 * ProgramListMenu. ProgramListMenu switches on the code to clipboard calls on the program library,
 * file loads and saves, a dump request, or the local helpers. The helpers fetch the slot's program
 * through ProgramSlotWrite and report through ErrorReport when the program or the library is
 * missing. SetCategory is a separate popup that returns a category index.
 */
#include "transfer/ProgramMenus.h"

#include "library/core/Library_Class.h"
#include "midi/MidiSends.h"
#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/MenuContents.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"
#include "sysex/File_Manager.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/ZZZZZ.h"
#include "transfer/ProgramSlotWrite.h"
#include "transfer/RenameDialog.h"
#include "transfer/TransferStyle.h"
#include "widgets/MenuPopUp.h"

#include <QCursor>
#include <QStringList>
#include <vector>

namespace ModPop {

namespace {

// This text is both the caption of a separator entry and its marker. ProgBankMenu recognises a
// pick of it by comparing the entry's text.
constexpr const char* kSeparator = "-";

// The slot's program; none, with a line on standard error, outside the
// instrument's slots or where no program is.
TZ_program* slotOrSay(std::int64_t bank, std::int64_t program, const char* action)
{
    // A null result covers two cases: a slot outside the instrument's range, and a slot without a
    // whole program image. The one message below names both.
    TZ_program* held = ProgramSlotWrite::slotProgram(bank, program);
    if (held == nullptr)
        ErrorReport::failed(std::string(action) + " bank " + std::to_string(bank) + ", program "
                + std::to_string(program) + " did nothing",
            "no program of the instrument's slots is there");
    return held;
}

Library_Class* libraryOrSay(const char* action)
{
    // The module keeps ownership. The caller gets a raw pointer that may be null while no library
    // exists.
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        ErrorReport::failed(std::string(action) + " did nothing", "the program library is not there");
    return library;
}

void copySlot(std::int64_t bank, std::int64_t program)
{
    // Copying needs the whole program, so a missing one stops here after slotOrSay has reported
    // it.
    if (const TZ_program* held = slotOrSay(bank, program, "copying"))
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(*held, true);
}

void saveSlot(std::int64_t bank, std::int64_t program)
{
    const TZ_program* held = slotOrSay(bank, program, "saving");
    if (held == nullptr)
        return;
    // The program is formatted as a message before any file dialog. An empty result means no save
    // dialog is offered.
    const std::string message = ZZZZZ::Format_TRZ_program_Edit(*held);
    if (!message.empty())
        File_Manager::Save_Single_Program_As(message, held->Name());
}

void initializeSlot(std::int64_t bank, std::int64_t program)
{
    // Only the slot range is checked, not slotOrSay, so a slot that holds no program can still be
    // initialised.
    if (!ProgramSlotWrite::isSlot(bank, program)) {
        ErrorReport::failed(
            "initialising bank " + std::to_string(bank) + ", program " + std::to_string(program) + " did nothing",
            "not a slot of the instrument");
        return;
    }
    TZ_program fresh;
    fresh.INITIALIZE();
    // The slot's current program is passed as the one to record for undo. For an empty slot it is
    // null, and no undo entry is made.
    ProgramSlotWrite::writeOrSay(fresh, bank, program, ProgramSlotWrite::slotProgram(bank, program));
}

void initializeEditBuffer()
{
    TZ_program fresh;
    fresh.INITIALIZE();
    // The edit buffer has no slot to check, so the default program is sent straight away.
    ZZZZZ::Send_Edit_Program(fresh, true);
}

void renameSlot(std::int64_t bank, std::int64_t program)
{
    // A mutable reference is needed because the rename dialog works on the stored program itself.
    if (TZ_program* held = slotOrSay(bank, program, "renaming"))
        renwin().Set_Rename(*held, bank, program, "BN");
}

void auditionCurrent()
{
    // The current selection is read from Program_Module, not from the bank and program given to
    // the menu.
    const TZ_program* held = slotOrSay(Program_Module::Cur_SBn, Program_Module::Cur_SPr, "auditioning");
    // The short-circuit asks about the MIDI output only once a program exists, so at most one of
    // the two messages appears.
    if (held != nullptr && MIDI_Module::OutputOpenOrSay())
        ZZZZZ::Send_Edit_Program(*held, true);
}

} // namespace

void ProgramListMenu(std::int64_t code, std::int64_t bank, std::int64_t program)
{
    switch (code) {
    case kCopySlot:
        copySlot(bank, program);
        break;
    case kCopyEditBuffer:
        if (Library_Class* library = libraryOrSay("copying the edit buffer"))
            library->copy_Add_EditProgram();
        break;
    case kPasteToEditBuffer:
        if (Library_Class* library = libraryOrSay("pasting into the edit buffer"))
            library->copy_PasteToEdit();
        break;
    case kPasteToBank:
        if (Library_Class* library = libraryOrSay("pasting into the bank"))
            library->copy_PasteToBank(bank, program);
        break;
    case kSaveSlot:
        saveSlot(bank, program);
        break;
    case kLoadProgram:
    // Both codes run the same load.
    case kLoadSingleProgram:
        File_Manager::Load_RAM_Program_As();
        break;
    case kInitializeSlot:
        initializeSlot(bank, program);
        break;
    case kInitializeEditBuffer:
        initializeEditBuffer();
        break;
    case kRenameSlot:
        renameSlot(bank, program);
        break;
    case kAuditionCurrent:
        auditionCurrent();
        break;
    case kSaveEditBuffer:
        // Only a dump request goes out here. The save happens later, when the dump arrives.
        RUD_MIDI_Module::req_DUMP_toSAVE();
        break;
    // Unknown codes land here. So does the separators' code 0, which does nothing.
    default:
        break;
    }
}

void ProgBankMenu(const std::string& name, std::int64_t bank, std::int64_t program)
{
    const std::string shown = TransferStyle::trimmed(name);
    std::vector<std::pair<std::string, std::int64_t>> entries;
    entries.emplace_back("Copy " + shown, kCopySlot);
    const Library_Class* library = NewLibrary_Module::PLIB.get();
    // The range string doubles as the clipboard test. It is empty both with no library and with an
    // empty clipboard, and then no Paste entry is added.
    const std::string clipboard = library ? library->Copy_RangeString(true) : std::string();
    if (!clipboard.empty())
        entries.emplace_back("Paste " + clipboard, kPasteToBank);
    entries.emplace_back("Rename " + shown, kRenameSlot);
    // Separators carry code 0, which ProgramListMenu would ignore even if it were reached.
    entries.emplace_back(kSeparator, 0);
    entries.emplace_back("Save " + shown, kSaveSlot);
    entries.emplace_back("Load Program", kLoadProgram);
    entries.emplace_back(kSeparator, 0);
    // Kept as the menu has always read: no name after it.
    entries.emplace_back("Initialize ", kInitializeSlot);

    // The items keep the order of entries, so the index the popup returns selects the matching
    // entry. For example, with an empty clipboard index 3 is the first separator and is ignored.
    QStringList items;
    for (const auto& entry : entries)
        items.push_back(TransferStyle::text(entry.first));
    const int chosen = prompts().popUpMenu(items, QCursor::pos());
    // A negative index (nothing chosen), an index past the end or a separator all end the menu
    // without an action.
    if (chosen < 0 || chosen >= static_cast<int>(entries.size())
        || entries[static_cast<std::size_t>(chosen)].first == kSeparator)
        return;
    ProgramListMenu(entries[static_cast<std::size_t>(chosen)].second, bank, program);
}

std::int64_t SetCategory()
{
    // The category popup is shown at the mouse with no offset and returns the index of the chosen
    // row.
    const std::int64_t chosen = MenuPopUp::show(Declaration_Module::categoryMenu(), MenuPopUp::atMouseLessOffset(0));
    // Only indexes 0 through kNamedCount - 1 count as a category. Anything else becomes -1.
    if (chosen < 0 || chosen >= static_cast<std::int64_t>(CategoryNames::kNamedCount))
        return -1;
    return chosen;
}

} // namespace ModPop
