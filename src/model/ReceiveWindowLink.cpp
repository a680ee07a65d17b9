/*
 * Defines the slot, which reads nullptr while no Receive window is installed.
 */
#include "model/ReceiveWindowLink.h"

Slot<ReceiveWindowLink, Slots::EmptyIsNull> ReceiveWindowLink::slot { "ReceiveWindowLink::slot", Hooks::setWhilePresent,
    Slots::emptyIsNull };
