/*
 * Defines the two list slots; they are set at start-up and read as nullptr while empty.
 */
#include "library/ProgramListsLink.h"

Slot<BankPageLists, Slots::EmptyIsNull> BankPageLists::slot { "BankPageLists::slot", Hooks::setAtStartUp,
    Slots::emptyIsNull };

Slot<LibrarianLists, Slots::EmptyIsNull> LibrarianLists::slot { "LibrarianLists::slot", Hooks::setAtStartUp,
    Slots::emptyIsNull };
