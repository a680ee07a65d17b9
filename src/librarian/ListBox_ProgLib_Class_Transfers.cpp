// Transfers between the shown bank and the library: bank programs into the
// library, and library records into bank slots through the Send window.
#include "librarian/ListBox_ProgLib_Class.h"

#include "librarian/ListBox_Prog_Class.h"
#include "library/BankCommands.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "sysex/MOKBox.h"
#include "transfer/ProgramSlotWrite.h"

#include <algorithm>

namespace {

constexpr const char* kSortBankQuestion = "Sort bank programs into corresponding library categories?";

enum SortAnswer { kCancel = 0, kOwnCategories = 1, kNotAssigned = 2 };

constexpr std::int64_t kOwnCategory = -1;
constexpr std::int64_t kNotAssignedCategory = 0;

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

// A copy of the slot's program into c, or into its own category when c is
// below 0. The own category is read from the slot itself, which repairs a
// byte above the named categories there as it is read.
void appendSlot(Library_Class& lib, std::int64_t bank, std::int64_t program, std::int64_t c)
{
    TZ_program* held = ProgramSlotWrite::slotProgram(bank, program);
    if (held == nullptr)
        return;
    const std::int64_t target = c < 0 ? held->Cat() : c;
    TZ_program copy;
    copy.SetData(*held->Data);
    lib.AddItem(*copy.Data, target);
}

} // namespace

void ListBox_ProgLib_Class::fun_Add_ProgramsFromBankToLIB(
    const std::vector<std::int64_t>& programs, std::int64_t bank, std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    for (std::int64_t program : programs)
        appendSlot(*lib, bank, program, c);
    announce();
}

std::optional<std::int64_t> ListBox_ProgLib_Class::askSortTarget(const char* question)
{
    ZZZZZ::MOKBox(question, true, true, true);
    switch (Declaration_Module::OKSelect) {
    case kOwnCategories:
        return kOwnCategory;
    case kNotAssigned:
        return kNotAssignedCategory;
    default:
        return std::nullopt;
    }
}

bool ListBox_ProgLib_Class::fun_Add_BankToLib()
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return false;
    const std::optional<std::int64_t> target = askSortTarget(kSortBankQuestion);
    if (!target)
        return false;
    const std::int64_t bank = Program_Module::Cur_SBn;
    for (std::int64_t program = 0; program < InstrumentNumbers::kProgramsPerBank; ++program)
        appendSlot(*lib, bank, program, *target);
    announce();
    return true;
}

void ListBox_ProgLib_Class::fun_WriteProgramsFromLib()
{
    const Library_Class* lib = library();
    const int first = getCurProgram ? getCurProgram() : -1;
    if (lib == nullptr || first < 0)
        return;
    const std::vector<std::int64_t> rows = get_Selected();
    if (rows.empty())
        return;
    // Records that would go past the bank's last slot are not written.
    const std::int64_t last
        = std::min<std::int64_t>(first + static_cast<std::int64_t>(rows.size()) - 1, InstrumentNumbers::kLastProgram);
    const std::int64_t bank = Program_Module::Cur_SBn;
    const auto [title, question] = ListBox_Prog_Class::writeTexts(bank, first, last);
    NewLibrary_Module::EXE_WriteProgramsFromLib(first, last, lib->Current_Cat, title, question, rows, bank);
}
