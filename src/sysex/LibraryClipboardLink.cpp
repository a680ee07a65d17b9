#include "sysex/LibraryClipboardLink.h"

#include "sysex/LibraryClipboardStandIn.h"

namespace {

LibraryClipboardLink* installed = nullptr;

} // namespace

LibraryClipboardLink& LibraryClipboardLink::current()
{
    if (installed != nullptr) {
        return *installed;
    }
    return LibraryClipboardStandIn::instance();
}

LibraryClipboardLink* LibraryClipboardLink::install(LibraryClipboardLink* clipboard)
{
    LibraryClipboardLink* previous = installed;
    installed = clipboard;
    return previous;
}
