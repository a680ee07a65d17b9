// The window's transfers: the two arrow buttons between the bank list and
// the library list, and the genetics page's top offspring into the library.
#include "librarian/P_BANK.h"

#include "base/WindowState.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/EditorFlags.h"
#include "model/GeneratorArrays.h"
#include "platform/Prompts.h"
#include "shell/ModPop.h"
#include "transfer/ProgramSlotWrite.h"

#include <algorithm>

namespace {

// The question asked only when several bank rows go to the library at once; a single row goes
// without it, into its own category.
constexpr const char* kSortQuestion = "Sort programs into corresponding library categories?";
// Shown when the genetics page has no top offspring to copy, or there is no library to take them.
constexpr const char* kNothingToPaste = "Nothing to paste!";

} // namespace

// Nothing leaves the bank list unless its Assert passes.
void P_BANKWindow::but_ARROW_toLib_Action()
{
    if (prgGrid_->Assert())
        Add_FromBankToLib();
}

void P_BANKWindow::but_ARROW_toBank_Action()
{
    libGrid_->fun_WriteProgramsFromLib();
}

// An empty selection does nothing. One row adds that slot's program. Several rows ask for a target
// category first.
void P_BANKWindow::Add_FromBankToLib()
{
    const std::vector<std::int64_t> rows = prgGrid_->get_Selected();
    const std::int64_t bank = Program_Module::Cur_SBn;
    if (rows.empty())
        return;
    if (rows.size() == 1) {
        TZ_program* held = ProgramSlotWrite::slotProgram(bank, rows.front());
        // An empty slot adds nothing.
        if (held == nullptr)
            return;
        // Its own category, which the list then shows.
        const std::int64_t c = held->Cat();
        libGrid_->fun_Add_Program(*held->Data, c);
        return;
    }
    // An empty answer adds none of the rows.
    if (const std::optional<std::int64_t> target = ListBox_ProgLib_Class::askSortTarget(kSortQuestion))
        libGrid_->fun_Add_ProgramsFromBankToLIB(rows, bank, *target);
}

void P_BANKWindow::CopyFromTopToLib()
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    // The top list shows exactly the kept top offspring.
    if (Declaration_Module::Win_GENE == 0 || Declaration_Module::TopKidsCount <= 0 || library == nullptr) {
        prompts().message(QString::fromLatin1(kNothingToPaste));
        return;
    }
    const std::int64_t c = library->Current_Cat;
    // The count is clipped to the vector's size. A TopKidsCount of 12 with 10 kept offspring
    // copies 10.
    const auto count = std::min<std::size_t>(
        static_cast<std::size_t>(Declaration_Module::TopKidsCount), Declaration_Module::TopKids.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TZ_program>& kid = Declaration_Module::TopKids[i];
        // Null or not-OK offspring are skipped. The rest still go in order.
        if (!kid || !kid->OK())
            continue;
        // Each copy lands in the library's current category.
        TZ_program::Image copy = *kid->Data;
        library->AddItem(copy, c);
    }
    // The categories are redrawn before the librarian window is brought up, so it opens showing
    // the new items.
    DISPLAY_CATS();
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
}
