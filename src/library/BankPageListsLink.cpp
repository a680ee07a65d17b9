/*
 * Defines the start-up slot that holds the installed bank page lists, or null.
 */
#include "library/BankPageListsLink.h"

Slot<BankPageListsLink, Slots::EmptyIsNull> BankPageListsLink::slot { "BankPageListsLink::slot", Hooks::setAtStartUp,
    Slots::emptyIsNull };
