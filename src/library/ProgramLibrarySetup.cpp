/*
 * Builds the program library in three steps that createLibrary runs in order: the actions first,
 * then the library, then the clipboard link and the bank refresh hook.
 */
#include "library/ProgramLibrarySetup.h"

#include "library/LibraryEditorActions.h"
#include "library/ProgramLibraryClipboard.h"
#include "library/ProgramSelection.h"
#include "library/core/Library_Class.h"
#include "model/Bank_Module.h"
#include "sysex/SysexHooks.h"

namespace ProgramLibrarySetup {

void installActions()
{
    // Static, so the pointer the slot holds stays valid for the program's whole run.
    static LibraryEditorActions actions;
    Library_Class::actionsSlot.install(&actions);
}

void readLibrary()
{
    NewLibrary_Module::PLIB = std::make_unique<Library_Class>();
}

void connect()
{
    static ProgramLibraryClipboard clipboard;
    LibraryClipboardLink::slot.install(&clipboard);
    Bank_Module::updateProgramBanks = &NewLibrary_Module::UpdateProgramBanks;
}

void createLibrary()
{
    installActions();
    readLibrary();
    connect();
}

} // namespace ProgramLibrarySetup
