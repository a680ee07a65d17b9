#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <string>
#include <string_view>

// The Bank Loader as the file readers see it: a window of ten transfer banks
// that bank-level files are loaded into, from which the user moves programs
// on. Loading into it never changes the editor's banks. The transfer windows
// install the real one at start-up; until then a load writes one line to
// standard error and loads nothing.
class BankLoaderLink {
public:
    virtual ~BankLoaderLink() = default;

    // Fills the transfer banks from whole bank images of 99 x 1024 bytes,
    // shows title (the file's path) as the status line, and shows itself.
    // bank 0 or more preselects that destination when exactly one bank was
    // filled; -1 preselects nothing.
    virtual void Load_BanksToBanks(std::string_view data, const std::string& title, std::int64_t bank) = 0;

    // The same from the program messages of the last split
    // (RUD_FileL_Module::SysexCol), 1178- and 1184-byte ones alike.
    virtual void Load_SysexToBanks(const std::string& title, std::int64_t bank) = 0;

    // The Bank Loader in use: the installed one, or one that loads nothing.
    static Slot<BankLoaderLink> slot;
};
