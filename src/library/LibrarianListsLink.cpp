/*
 * Defines the start-up slot that holds the installed librarian list boxes, or null.
 */
#include "library/LibrarianListsLink.h"

Slot<LibrarianListsLink, Slots::EmptyIsNull> LibrarianListsLink::slot { "LibrarianListsLink::slot", Hooks::setAtStartUp,
    Slots::emptyIsNull };
