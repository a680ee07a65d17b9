// The program pop-up and the commands on banks and on the whole collection.
#include "phantom/PhantomClass.h"

#include "library/core/Library_Class.h"
#include "midi/MidiSends.h"
#include "platform/Prompts.h"
#include "shell/CommandRegistries.h"
#include "shell/MainWindowHooks.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/ZZZZZ.h"
#include "widgets/CommandRoute.h"
#include "widgets/MenuPopUp.h"

namespace {

// An image counts as whole only when present and exactly kImageLength bytes long.
bool whole(const TZ_program& program)
{
    return program.Data && program.Data->size() == PhantomStore::kImageLength;
}

} // namespace

MenuEntry PhantomClass::PROG_Popmenu()
{
    MenuEntry root = MenuEntry::submenu({});
    // Without a selected bank and program the menu is empty, and construct_PROG_Popmenu then shows
    // nothing.
    if (!assert_BP())
        return root;
    const std::vector<std::int64_t> rows = get_Selected();
    const std::int64_t first = rows.front();
    const std::int64_t last = rows.back();
    const TZ_program& slot = working_[static_cast<std::size_t>(phan_PROG)];
    // The name shown comes from the focused slot phan_PROG; an incomplete slot shows no name.
    const std::string name = whole(slot) ? slot.Name() : std::string();
    const auto forRows = [&](const std::string& one, const std::string& several) {
        // One row gives "Copy NAME"; several give "Copy: " followed by the range of the first and
        // last selected rows.
        return rows.size() == 1 ? one + " " + name : several + ": " + String_PhantomRange(first, last);
    };

    // The factory view offers only Copy, since its banks are not written.
    if (ACTIVE)
        root.entries.push_back(MenuEntry::item("Add Current Program ", 5));
    root.entries.push_back(MenuEntry::item(forRows("Copy", "Copy"), 1));
    if (!ACTIVE)
        return root;
    // Paste appears only when the library clipboard holds entries; its label names the first and,
    // for several, the last.
    if (const Library_Class* library = NewLibrary_Module::PLIB.get(); library && library->COPY_COUNT() > 0) {
        std::string paste = "Paste " + library->COPY.front().trimName();
        if (library->COPY_COUNT() > 1)
            paste += "..." + library->COPY.back().trimName();
        root.entries.push_back(MenuEntry::item(paste, 2));
    }
    root.entries.push_back(MenuEntry::separatorLine());
    root.entries.push_back(MenuEntry::item(forRows("Initialize", "Initialize"), 4));
    return root;
}

void PhantomClass::construct_PROG_Popmenu(QPoint position)
{
    const MenuEntry menu = PROG_Popmenu();
    if (menu.entries.empty())
        return;
    const std::int64_t chosen = MenuPopUp::show(menu, position);
    // Only a positive tag runs a command.
    if (chosen > 0)
        EXE_PROG_menu(chosen);
}

void PhantomClass::EXE_PROG_menu(std::int64_t code)
{
    // The selection is read again here, since it may have changed while the menu was open.
    if (!assert_BP())
        return;
    switch (code) {
    case 1:
        EXE_CopyFromPhantom();
        return;
    case 2:
        EXE_PasteToPhantom();
        return;
    case 4:
        EXE_InitializePhantom();
        return;
    case 5:
        // This only requests the instrument's current program; the slot is written when the reply
        // arrives.
        RUD_MIDI_Module::req_DUMP_toPHAN();
        return;
    default:
        return;
    }
}

void PhantomClass::EXE_PasteToPhantom()
{
    const Library_Class* library = NewLibrary_Module::PLIB.get();
    if (!ACTIVE || !assert_BP() || library == nullptr || library->COPY_COUNT() == 0)
        return;
    const std::int64_t first = phan_PROG;
    std::int64_t next = first;
    // Example: with slot 97 selected and 5 clipboard entries, slots 97 and 98 are written and the
    // rest are dropped.
    for (const TZ_program& entry : library->COPY) {
        if (next >= kPrograms)
            break;
        // A damaged entry still uses up its slot, so the entries after it keep their places.
        if (whole(entry)) {
            working_[static_cast<std::size_t>(next)].CopyFrom(entry);
            Update_Row(next);
        }
        ++next;
    }
    // The pasted range is reselected: the first slot, then each later slot added to the selection.
    LIST_PROG->select(first);
    for (std::int64_t row = first + 1; row < next; ++row)
        LIST_PROG->setSelected(row, true);
    assert_BP();
}

void PhantomClass::menu_EditAddCurrentProgram()
{
    RUD_MIDI_Module::req_DUMP_toPHAN();
}

void PhantomClass::Send_and_edit()
{
    if (!assert_BP())
        return;
    const TZ_program& slot = working_[static_cast<std::size_t>(phan_PROG)];
    // OutputOpenOrSay tells the user when no output is open, and nothing is sent.
    if (!whole(slot) || !MIDI_Module::OutputOpenOrSay())
        return;
    CommandRoute::router(0, ModuleNew::kFirstArrangement, 0, 0);
    ZZZZZ::Send_Edit_Program(slot, true);
    MainWindowHooks::bringToFront();
}

void PhantomClass::EXE_renamePhantomBank(std::int64_t row)
{
    // Only an existing bank row in the phantom view is renamed; the name is read from the row's
    // name column.
    if (!ACTIVE || !LIST_BANK || LIST_BANK->selectedIndex() < 0 || row < 0 || row > uCount)
        return;
    BANK_NAME[static_cast<std::size_t>(row)] = PhantomStore::withoutControlCharacters(LIST_BANK->cell(row, 1));
}

void PhantomClass::menu_EditAddIntializedbank()
{
    if (ACTIVE)
        EXE_AddInitializedBank();
}

void PhantomClass::menu_EditClearBank()
{
    if (!ACTIVE || !LIST_BANK || LIST_BANK->selectedIndex() < 0)
        return;
    const std::int64_t removed = LIST_BANK->selectedIndex();
    if (removed > uCount)
        return;
    DATA.erase(DATA.begin() + removed);
    BANK_NAME.erase(BANK_NAME.begin() + removed);
    --uCount;
    // phan_BANK is set to the removed index, so populate selects the bank that moved up into that
    // row.
    phan_BANK = removed;
    populate(nullptr, nullptr);
}

void PhantomClass::resetToInitialBank()
{
    // The collection is emptied before the initial bank is added, so it ends up with exactly one
    // bank, uCount 0.
    uCount = -1;
    DATA.clear();
    BANK_NAME.clear();
    phan_BANK = -1;
    EXE_AddInitializedBank();
    populate(nullptr, nullptr);
}

void PhantomClass::menu_EditNewCollection()
{
    ThreeButtonQuestion question;
    question.text = QStringLiteral("Save Current Collection?");
    question.captions = { QStringLiteral("&Cancel"), QStringLiteral("&Yes"), QStringLiteral("&No") };
    question.shown = { true, true, true };
    const int answer = prompts().askThreeButtons(question);
    if (answer == ThreeButtonQuestion::kCancel)
        return;
    // The collection is only discarded once it is safe: a cancelled or
    // failed save keeps it, or the quit would overwrite the store with it.
    if (answer == ThreeButtonQuestion::kOk && !File_Save_Set())
        return;
    // Reached after No, or after Yes with a save that was written.
    resetToInitialBank();
}
