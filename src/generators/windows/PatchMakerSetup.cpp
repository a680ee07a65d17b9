#include "generators/windows/PatchMakerSetup.h"

#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerWindow.h"
#include "library/ProgramPickTargets.h"
#include "model/MissingObjectError.h"
#include "shell/MenuHandlers.h"

#include <string>

namespace PatchMakerSetup {

namespace {

// The picker's choice goes to the selector it was opened from, which raises
// Changed as for a choice made on it.
void pickSource(std::int64_t selector, std::int64_t bank, std::int64_t program)
{
    PatchMakerSelector* target = PatchMaker().GroupPrgA(selector);
    if (!target)
        throw MissingObjectError("source selector " + std::to_string(selector) + " of the patch maker");
    target->SelectItem(bank, program);
}

} // namespace

void connect()
{
    ProgramPickTargets::patchMakerSource = &pickSource;
    MenuHandlers::registered().add(u"SoundGeneratorsPatchMaker", [](std::int64_t) {
        PatchMakerWindow::showPatchMaker();
        return true;
    });
}

} // namespace PatchMakerSetup
