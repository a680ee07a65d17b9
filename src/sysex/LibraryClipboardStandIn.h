#pragma once

#include "sysex/LibraryClipboardLink.h"

#include <vector>

// Holds the library clipboard's copies until the program library exists.
// Nothing can paste from it yet; the library takes the clipboard over when
// it installs its own.
class LibraryClipboardStandIn : public LibraryClipboardLink {
public:
    void copy_Add_OneProgram(const TZ_program& program, bool clear) override;

    const std::vector<TZ_program>& entries() const { return entries_; }

    static LibraryClipboardStandIn& instance();

private:
    std::vector<TZ_program> entries_;
};
