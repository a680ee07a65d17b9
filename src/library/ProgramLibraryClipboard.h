#pragma once

#include "sysex/LibraryClipboardLink.h"

// The program library's clipboard as the receive side reaches it.
class ProgramLibraryClipboard : public LibraryClipboardLink {
public:
    void copy_Add_OneProgram(const TZ_program& program, bool clear) override;
};
