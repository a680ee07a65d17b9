// The bank list's commands: its context menu, copy, paste, rename and
// initialise, and what its drags carry out and take in.
#include "librarian/LibrarianText.h"
#include "librarian/ListBox_Prog_Class.h"

#include "library/BankCommands.h"
#include "library/core/BankNames.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentNumbers.h"
#include "sysex/File_Manager.h"
#include "transfer/ProgramRangeTexts.h"
#include "transfer/RenameDialog.h"
#include "widgets/PopMenu.h"

#include <QStringList>
#include <algorithm>

using LibrarianText::latin1;

namespace {

// The indices into the item list and the values matched against PopMenu's result. kPaste and
// kRename stay empty texts when more than one row is selected.
enum MenuItem { kCopy, kPaste, kRename, kInitialize, kMenuItems };

TZ_program* slotProgram(std::int64_t bank, std::int64_t program)
{
    // The slot is then indexed with unchecked [], so anything that isInstrumentSlot rejects gives
    // null.
    if (!InstrumentNumbers::isInstrumentSlot(bank, program))
        return nullptr;
    return Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)].get();
}

std::string trimmedSlotName(std::int64_t bank, std::int64_t program)
{
    const TZ_program* held = slotProgram(bank, program);
    // Empty when the slot is missing or holds no data.
    return held && held->Data ? held->trimName() : std::string();
}

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

} // namespace

QString ListBox_Prog_Class::menuLabel(const std::vector<std::int64_t>& rows) const
{
    const std::int64_t b = bank();
    if (rows.size() > 1)
        return latin1(PROG_Lib_Module::String_ProgramRange(b, rows.front(), b, rows.back()));
    // A single row is labelled from Cur_SPr, not rows.front(). PopUp calls Action first so that
    // the two agree.
    const TZ_program* held = slotProgram(b, Program_Module::Cur_SPr);
    const std::string name = held && held->Data ? held->Name() : std::string();
    return latin1(NewLibrary_Module::Format_BankProg(b, Program_Module::Cur_SPr) + "  " + name);
}

std::pair<std::string, std::string> ListBox_Prog_Class::writeTexts(
    std::int64_t b, std::int64_t first, std::int64_t last)
{
    using NewLibrary_Module::Format_BankProg;
    // For one slot, first == last gives "Write/Replace Program: " and the slot label, its trimmed
    // name and " in the Bank?". A range names only its two ends.
    if (first == last)
        return { "Write/Replace Program: ",
            Format_BankProg(b, first) + " " + trimmedSlotName(b, first) + " in the Bank?" };
    return { "Write/Replace Programs: ",
        Format_BankProg(b, first) + "  . . . " + Format_BankProg(b, last) + " in the Bank?" };
}

bool ListBox_Prog_Class::PopUp(int x, int y)
{
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return false;
    // Makes the first selected row the current program, and auditions it, before the label and any
    // rename read Cur_SPr.
    if (rows.front() != Program_Module::Cur_SPr)
        Action(static_cast<int>(rows.front()));
    const QString label = menuLabel(rows);
    QStringList items;
    for (int i = 0; i < kMenuItems; ++i)
        items << QString();
    items[kCopy] = QStringLiteral("Copy: ") + label;
    items[kInitialize] = QStringLiteral("Initialize: ") + label;
    // Paste and Rename are offered only for a single row.
    if (rows.size() == 1) {
        const Library_Class* lib = library();
        if (lib && lib->COPY_COUNT() > 0)
            items[kPaste] = QStringLiteral("Paste: ") + latin1(lib->Copy_RangeString(true));
        items[kRename] = QStringLiteral("Rename: ") + label;
    }
    const QPoint at = mapToGlobal(QPoint(x, y));
    switch (Program_Module::PopMenu(items, at.x(), at.y())) {
    case kCopy:
        EXE_CopyFromBank();
        break;
    case kPaste:
        EXE_PasteToBank();
        break;
    case kRename:
        EXE_RenameProgram();
        break;
    case kInitialize:
        EXE_InitializeInBank();
        break;
    default:
        break;
    }
    return true;
}

void ListBox_Prog_Class::EXE_CopyFromBank()
{
    Library_Class* lib = library();
    const std::vector<std::int64_t> rows = get_Selected();
    // Without a selection the clipboard keeps what it holds.
    if (lib == nullptr || rows.empty())
        return;
    // The clipboard is emptied first, so it then holds only this selection, in the order of
    // get_Selected.
    lib->COPY.clear();
    for (std::int64_t row : rows) {
        // A row whose slot isn't held is skipped, which leaves the clipboard shorter than the
        // selection.
        if (const TZ_program* held = slotProgram(bank(), row))
            lib->copy_Add_OneProgram(*held, false);
    }
}

void ListBox_Prog_Class::EXE_PasteToBank()
{
    const Library_Class* lib = library();
    const int first = ListIndex();
    if (lib == nullptr || first < 0 || lib->COPY_COUNT() == 0)
        return;
    // Clipboard programs past the bank's last slot are not written.
    const std::int64_t last = std::min<std::int64_t>(first + lib->COPY_COUNT() - 1, InstrumentNumbers::kLastProgram);
    const auto [title, question] = writeTexts(bank(), first, last);
    NewLibrary_Module::EXE_PasteToProgramBank(first, last, title, question, bank());
}

void ListBox_Prog_Class::EXE_InitializeInBank()
{
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return;
    // The label spans the first to the last selected row. The rows themselves go to the write, so
    // any gaps in the selection are left alone.
    const auto [title, question] = writeTexts(bank(), rows.front(), rows.back());
    NewLibrary_Module::EXE_Initialize_Programs_In_Bank(bank(), title, question, rows);
}

void ListBox_Prog_Class::EXE_RenameProgram()
{
    const int row = ListIndex();
    if (count() == 0 || row < 0)
        return;
    // A rename applies to the current program. A selected row that differs is made current, and
    // auditioned, first.
    if (row != Program_Module::Cur_SPr)
        Action(row);
    if (TZ_program* held = slotProgram(bank(), Program_Module::Cur_SPr))
        renwin().Set_Rename(*held, bank(), Program_Module::Cur_SPr, "BN");
}

TZ_program ListBox_Prog_Class::rowProgram(std::int64_t row) const
{
    const TZ_program* held = slotProgram(bank(), row);
    // A copy of the slot, or an empty program when the slot isn't held.
    return held ? *held : TZ_program();
}

void ListBox_Prog_Class::dropFile(const QString& path)
{
    // The shown bank travels with the file, so the drop lands in that bank.
    File_Manager::Drop_File(path.toStdString(), File_Manager::kDropOnLibrarianBank, bank());
}

void ListBox_Prog_Class::dropPrograms(const QString& tag)
{
    if (Library_Class* lib = library())
        lib->drag_ToBankProgram(tag.toStdString(), bank(), Program_Module::Cur_SPr);
}
