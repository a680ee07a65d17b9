/*
 * Fills the hooks that other parts call: the tile factory, the quick-slot pick target and the
 * window that opens for a pick.
 */
#include "library/ProgramPickersSetup.h"

#include "generators/engine/controls/ProgSelectHooks.h"
#include "globals/Glob_Con.h"
#include "library/ProgSelect.h"
#include "library/ProgramPickTargets.h"
#include "library/QProgClass.h"
#include "model/MissingObjectError.h"

#include <string>

namespace ProgramPickersSetup {

namespace {

void pickQuickProgram(std::int64_t slot, std::int64_t bank, std::int64_t program)
{
    Glob_Con* page = Glob_Con::current();
    // A missing settings page and a slot that the page lacks both give nullptr and end in the
    // throw below.
    QuickProgramSlot* tile = page ? page->QProg(slot) : nullptr;
    if (!tile)
        throw MissingObjectError("quick program slot " + std::to_string(slot) + " of the global settings page");
    tile->SelectItem(slot, bank, program, true);
}

} // namespace

void connect()
{
    // The factory makes QProgClass the tile type on the settings page.
    QuickProgramSlots::make = [](QWidget* page, int slot) -> QuickProgramSlot* { return new QProgClass(page, slot); };
    ProgramPickTargets::quickProgram = &pickQuickProgram;
    ProgSelectHooks::ShowMe = &ProgSelect::ShowMe;
}

} // namespace ProgramPickersSetup
