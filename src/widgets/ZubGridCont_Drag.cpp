/*
 * Takes drops of row drags on the program grid. The framework's drag events become calls to
 * DragOver and DropObject, which act only for a style-0 grid that has a row height, and only for a
 * drag whose tag the program grid answers with a slot swap. A move records the row under the
 * pointer as the exchange's second slot, and the drop then ends the bank drag.
 */
#include "widgets/ZubGridCont.h"

#include "model/Bank_Module.h"
#include "platform/HandlerGuard.h"
#include "widgets/ProgramDragData.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace {

// Only the SwapSlots answer for the program-grid target counts; every other answer refuses the
// drag.
bool swapsSlots(const QMimeData* data, bool startedInThisProcess)
{
    return ProgramDragData::dropAction(
               ProgramDragData::DropTarget::ProgramGrid, ProgramDragData::tagOf(data, startedInThisProcess))
        == ProgramDragData::DropAction::SwapSlots;
}

} // namespace

bool ZubGridCont::DragOver(const QMimeData* data, bool startedInThisProcess, int x, int y)
{
    if (Style != 0 || !hasRowHeight())
        return false;
    if (!swapsSlots(data, startedInThisProcess))
        return false;
    Bank_Module::Exchange_SetSource_B(Index, get_Row(x, y));
    return true;
}

void ZubGridCont::DropObject(const QMimeData* data, bool startedInThisProcess)
{
    if (Style != 0 || !hasRowHeight())
        return;
    if (!swapsSlots(data, startedInThisProcess))
        return;
    Bank_Drag_End();
}

void ZubGridCont::dragEnterEvent(QDragEnterEvent* event)
{
    // An entering drag is answered as one moving over the grid.
    dragMoveEvent(event);
}

void ZubGridCont::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Starts false, so the drag is refused unless DragOver answers true.
    bool allowed = false;
    HandlerGuard::run("program grid drag over",
        [&] { allowed = DragOver(event->mimeData(), event->source() != nullptr, at.x(), at.y()); });
    if (allowed)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ZubGridCont::dropEvent(QDropEvent* event)
{
    // This is decided before DropObject runs, so acceptance rests on the drag itself rather than
    // on any state the drop changes.
    const bool ours = swapsSlots(event->mimeData(), event->source() != nullptr);
    HandlerGuard::run("program grid drop", [&] { DropObject(event->mimeData(), event->source() != nullptr); });
    if (ours && Style == 0)
        event->acceptProposedAction();
    else
        event->ignore();
}
