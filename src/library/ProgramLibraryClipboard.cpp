/*
 * Passes a program from the receive side to the library's clipboard; without a library it reports
 * the failure and copies nothing.
 */
#include "library/ProgramLibraryClipboard.h"

#include "library/core/Library_Class.h"
#include "platform/core/ErrorReport.h"

void ProgramLibraryClipboard::copy_Add_OneProgram(const TZ_program& program, bool clear)
{
    if (!NewLibrary_Module::PLIB) {
        ErrorReport::failed("the program was not copied", "the program library does not exist");
        return;
    }
    NewLibrary_Module::PLIB->copy_Add_OneProgram(program, clear);
}
