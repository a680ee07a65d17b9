/*
 * Stores deep copies of copied programs in one shared vector, in the order they came.
 */
#include "sysex/LibraryClipboardStandIn.h"

void LibraryClipboardStandIn::copy_Add_OneProgram(const TZ_program& program, bool clear)
{
    // Copied before clearing, so a program that is itself an entry stays valid while it is read.
    TZ_program copy;
    copy.CopyFrom(program);
    if (clear) {
        entries_.clear();
    }
    entries_.push_back(std::move(copy));
}

LibraryClipboardStandIn& LibraryClipboardStandIn::instance()
{
    static LibraryClipboardStandIn standIn;
    return standIn;
}
