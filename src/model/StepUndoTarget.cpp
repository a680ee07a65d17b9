/*
 * Defines the installed step undo target's slot; reading it empty raises an error.
 */
#include "model/StepUndoTarget.h"

Slot<StepUndoTarget> StepUndoTarget::slot { "StepUndoTarget::slot", Hooks::setByMainWindow,
    Slots::raiseWhenEmpty("no sequencer page to undo step edits on") };
