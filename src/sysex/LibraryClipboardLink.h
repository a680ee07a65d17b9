#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

// The library clipboard, the one program clipboard that the bank lists, the
// librarian, the snapshots, the Bank Loader and the phantom banks share. The
// program library installs its own as start-up creates it; before that
// nothing is kept and one line goes to standard error.
class LibraryClipboardLink {
public:
    virtual ~LibraryClipboardLink() = default;

    // With clear the clipboard is emptied first; then it takes a copy of the
    // program as its next entry. Later changes to the program leave the
    // entry as it was.
    virtual void copy_Add_OneProgram(const TZ_program& program, bool clear) = 0;

    // The clipboard in use: the installed one, or one that keeps nothing.
    static Slot<LibraryClipboardLink> slot;
};
