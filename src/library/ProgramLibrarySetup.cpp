#include "library/ProgramLibrarySetup.h"

#include "library/LibraryEditorActions.h"
#include "library/ProgramLibraryClipboard.h"
#include "library/ProgramSelection.h"
#include "library/core/Library_Class.h"
#include "model/Bank_Module.h"
#include "sysex/SysexCallPoints.h"

namespace ProgramLibrarySetup {

void createLibrary()
{
    static LibraryEditorActions actions;
    static ProgramLibraryClipboard clipboard;
    Library_Class::actionsSlot.install(&actions);
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
    LibraryClipboardLink::slot.install(&clipboard);
    Bank_Module::updateProgramBanks = &NewLibrary_Module::UpdateProgramBanks;
}

} // namespace ProgramLibrarySetup
