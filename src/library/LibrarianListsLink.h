#pragma once

#include "model/Hook.h"

#include <cstdint>

// The librarian window's two list boxes as the refresh reaches them.
// Start-up installs them, and they answer for the window while it
// exists; nothing installed: there is nothing to refresh.
class LibrarianListsLink {
public:
    virtual ~LibrarianListsLink() = default;

    // The bank list box refreshes whatever bank it shows.
    virtual void refreshBankList() = 0;
    // The default row height of the bank list box, then of the library list
    // box.
    virtual void setDefaultRowHeights(std::int64_t height) = 0;
    // Redisplays the current category.
    virtual void displayCats() = 0;

    static Slot<LibrarianListsLink, Slots::EmptyIsNull> slot;
};
