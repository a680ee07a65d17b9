#pragma once

#include "model/Hook.h"

#include <cstdint>

// The program lists that show the editor's banks, as the selection and the
// refresh reach them: the bank page's ten bank lists and its category
// browser's list, and the librarian window's two list boxes. Each window
// installs its side while it exists; nothing installed: there is nothing to
// mark or repaint.
class BankPageLists {
public:
    virtual ~BankPageLists() = default;

    // Whether the bank page is shown.
    virtual bool visible() = 0;
    // The selected row of bank list `bank`, -1 without a selection.
    virtual std::int64_t listIndex(std::int64_t bank) = 0;
    // Selects a row of bank list `bank` (-1: none) and repaints it, without
    // raising the list's change event.
    virtual void setListIndex(std::int64_t bank, std::int64_t row) = 0;
    // Brings row `row` of bank list `bank` into view: the list scrolls to
    // it and, while the bank lists are the panel shown, the page moves to a
    // list that is out of its sight.
    virtual void showRow(std::int64_t bank, std::int64_t row) = 0;
    // Bank list `bank` repaints itself from the bank store.
    virtual void action(std::int64_t bank) = 0;
    // Row style and height of bank list `bank`, then of the browser's list.
    virtual void changeView(std::int64_t bank, std::int64_t mode) = 0;
    virtual void changeBrowserView(std::int64_t mode) = 0;

    // The lists installed, or nullptr while none are.
    static Slot<BankPageLists, Slots::EmptyIsNull> slot;
};

class LibrarianLists {
public:
    virtual ~LibrarianLists() = default;

    // The bank list box refreshes whatever bank it shows.
    virtual void refreshBankList() = 0;
    // The default row height of the bank list box, then of the library list
    // box.
    virtual void setDefaultRowHeights(std::int64_t height) = 0;
    // Redisplays the current category.
    virtual void displayCats() = 0;

    static Slot<LibrarianLists, Slots::EmptyIsNull> slot;
};
