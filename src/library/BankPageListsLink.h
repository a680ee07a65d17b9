#pragma once

#include "model/Hook.h"

#include <cstdint>

// The bank page's program lists as the selection and the refresh reach
// them: its ten bank lists and its category browser's list. Start-up
// installs them, and they answer for the page while it exists; nothing
// installed: there is nothing to mark or repaint.
class BankPageListsLink {
public:
    virtual ~BankPageListsLink() = default;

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
    static Slot<BankPageListsLink, Slots::EmptyIsNull> slot;
};
