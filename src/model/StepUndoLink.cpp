/*
 * Defines the installed step undo link's slot; reading it empty raises an error.
 */
#include "model/StepUndoLink.h"

Slot<StepUndoLink> StepUndoLink::slot { "StepUndoLink::slot", Hooks::setByMainWindow,
    Slots::raiseWhenEmpty("no sequencer page to undo step edits on") };
