#include "sysex/LibraryClipboardLink.h"

#include "platform/core/ErrorReport.h"

namespace {

// Before the program library exists nothing can hold a copy.
class NoClipboard : public LibraryClipboardLink {
public:
    void copy_Add_OneProgram(const TZ_program& program, bool /*clear*/) override
    {
        ErrorReport::failed('"' + program.trimName() + "\" was not copied", "the program library is not there");
    }
};

} // namespace

Slot<LibraryClipboardLink> LibraryClipboardLink::slot { "LibraryClipboardLink::slot", Hooks::setAtStartUp,
    Slots::nullObject<NoClipboard> };
