/*
 * Forwards pointer entry and exit to the owner's MouseEnter and MouseExit callbacks.
 */
#include "generators/windows/PatchMakerSelector.h"

#include "platform/core/OwnerEvent.h"

void PatchMakerSelector::Event_MouseEnter()
{
    OwnerEvent::raise(MouseEnter);
}

void PatchMakerSelector::Event_MouseExit()
{
    OwnerEvent::raise(MouseExit);
}
