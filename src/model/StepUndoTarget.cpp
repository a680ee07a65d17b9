#include "model/StepUndoTarget.h"

#include "model/MissingObjectError.h"

namespace {

StepUndoTarget* installed = nullptr;

} // namespace

StepUndoTarget& StepUndoTarget::current()
{
    if (!installed) {
        throw MissingObjectError("no sequencer page to undo step edits on");
    }
    return *installed;
}

StepUndoTarget* StepUndoTarget::install(StepUndoTarget* target)
{
    StepUndoTarget* previous = installed;
    installed = target;
    return previous;
}
