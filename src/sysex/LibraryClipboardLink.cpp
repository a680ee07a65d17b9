#include "sysex/LibraryClipboardLink.h"

#include "platform/core/ErrorReport.h"

namespace {

LibraryClipboardLink* installed = nullptr;

// Before the program library exists nothing can hold a copy.
class NoClipboard : public LibraryClipboardLink {
public:
    void copy_Add_OneProgram(const TZ_program& program, bool /*clear*/) override
    {
        ErrorReport::failed('"' + program.trimName() + "\" was not copied", "the program library is not there");
    }
};

} // namespace

LibraryClipboardLink& LibraryClipboardLink::current()
{
    static NoClipboard none;
    if (installed != nullptr) {
        return *installed;
    }
    return none;
}

LibraryClipboardLink* LibraryClipboardLink::install(LibraryClipboardLink* clipboard)
{
    LibraryClipboardLink* previous = installed;
    installed = clipboard;
    return previous;
}
