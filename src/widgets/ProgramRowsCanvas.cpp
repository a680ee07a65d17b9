/*
 * Handles the input shared by the drawn program lists. Presses select a row, arm a row drag or
 * grab the scroll thumb; the wheel and arrow keys scroll or step the selection. A release without
 * a drag records the swap source. Handlers share drag_On, drag_OBJ and Bank_Module::dragprg_OBJ:
 * each press clears them, the first drag movement sets the shared flag, and the release reads it.
 */
#include "widgets/ProgramRowsCanvas.h"

#include "base/App_DoubleClick.h"
#include "model/Bank_Module.h"
#include "platform/core/OwnerEvent.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/VerticalScrollerPainting.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

// Arrow keys arrive as these single characters at the start of the key text.
constexpr QChar kLeftArrow(28);
constexpr QChar kRightArrow(29);
constexpr QChar kUpArrow(30);
constexpr QChar kDownArrow(31);

// Option (Alt), Shift and Command (Ctrl); the Control key of a Mac (Meta)
// is not among them.
constexpr Qt::KeyboardModifiers kDragArming = Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier;

} // namespace

ProgramRowsCanvas::ProgramRowsCanvas(QWidget* parent, const Details& details)
    : DrawnCanvas(parent)
    , VerticalScroller(details.scroll)
    , details_(details)
{
    // The list takes the focus itself on a press that is not the second of a
    // double click; Tab reaches it too.
    setFocusPolicy(Qt::TabFocus);
}

bool ProgramRowsCanvas::event(QEvent* event)
{
    // The drawn press handler gets only the position; the modifiers held at
    // the press arm a row drag.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return DrawnCanvas::event(event);
}

int ProgramRowsCanvas::get_Row(int, int y) const
{
    if (!hasRowHeight() || Rows <= 0)
        return details_.rowOfEmptyList;
    // Rows below the top, truncated. With TopIndex 5, RowHeight 20 and y 47, 5 + 2.35 gives 7; the
    // clamp turns a point below the last row into Rows - 1.
    const int row = static_cast<int>(TopIndex + static_cast<double>(y) / static_cast<double>(RowHeight));
    return std::clamp(row, 0, Rows - 1);
}

int ProgramRowsCanvas::depthInRow(int y) const
{
    // y modulo RowHeight, which must not be zero. With RowHeight 20 and y 47, this gives 47 - 40 =
    // 7.
    return y - RowHeight * static_cast<int>(static_cast<double>(y) / static_cast<double>(RowHeight));
}

bool ProgramRowsCanvas::armsRowDrag() const
{
    return (pressModifiers_ & kDragArming) != Qt::NoModifier;
}

bool ProgramRowsCanvas::Event_MouseDown(int x, int y)
{
    // Each press starts with the shared row-drag flag cleared, so a release after a plain click
    // records a swap source.
    drag_On = false;
    drag_OBJ = false;
    Bank_Module::dragprg_OBJ = false;
    if (details_.idleWithoutRowHeight && !hasRowHeight())
        return false;

    // A press within noDoubleClickZone pixels of the right edge is never tested as a double click;
    // a zone of 0 tests everywhere.
    const bool mayDoubleClick = details_.noDoubleClickZone <= 0 || x < width() - details_.noDoubleClickZone;
    if (mayDoubleClick && App::is_DoubleClick(x, y)) {
        OwnerEvent::raise(mouse_DoubleClick);
        // A double click raises its event without focusing, selecting or scrolling.
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    if (Rows <= 0)
        return false;
    if (x > width() - kScrollZone)
        return Scroll_MouseDown(y);

    setToolTip(QString());
    const int row = get_Row(x, y);
    // The pop-up check sees the row before Row changes, so an opened pop-up leaves the selection
    // as it was.
    if (pressOpensPopUp(row, x, y))
        return false;

    Row = row;
    OwnerEvent::raise(ValueChanged, row);
    reDraw(false);
    // Armed after the selection event, so a drag that follows carries the newly selected Row.
    drag_OBJ = armsRowDrag();
    return true;
}

bool ProgramRowsCanvas::Scroll_MouseDown(int y)
{
    if (!pressBar(y))
        return false;
    drag_On = true;
    return true;
}

void ProgramRowsCanvas::Event_MouseDrag(int x, int y)
{
    if (drag_On) {
        dragThumb(y);
        return;
    }
    if (drag_OBJ) {
        Bank_Module::dragprg_OBJ = true;
        drag_OBJ = false; // the rest of this press's movement belongs to the drag
        Bank_Drag_start(x, y, Index, Row);
    }
}

void ProgramRowsCanvas::Event_MouseUp(int, int)
{
    // A click on a row without a drag records that slot as swap source.
    if (details_.releaseRecordsOnlyInStyle0 && Style != 0)
        return;
    // dragprg_OBJ is set only once this press has started a row drag.
    if (!Bank_Module::dragprg_OBJ)
        Bank_Module::Exchange_SetSource_A(Index, Row);
}

void ProgramRowsCanvas::Event_MouseMove(int x, int)
{
    msX = x;
}

bool ProgramRowsCanvas::Event_MouseWheel(int, int, int, int deltaY)
{
    if (details_.idleWithoutRowHeight && !hasRowHeight())
        return false;
    if (!scrollVisible)
        return true;
    // The second argument is whether the pointer was last seen over the scroll zone, as recorded
    // in msX.
    wheelScroll(deltaY, msX > width() - kScrollZone);
    return true;
}

bool ProgramRowsCanvas::Event_KeyDown(const QString& key)
{
    if ((details_.idleWithoutRowHeight && !hasRowHeight()) || key.isEmpty())
        return false;
    const QChar k = key.at(0);
    if (k == kLeftArrow || k == kUpArrow) {
        Increment(-1);
        return true;
    }
    if (k == kRightArrow || k == kDownArrow) {
        Increment(1);
        return true;
    }
    return false;
}

void ProgramRowsCanvas::ListIndex(int row)
{
    // A negative row clears the selection. A too-large one becomes Rows - 1, which is -1 in a list
    // without rows.
    if (row < 0)
        Row = -1;
    else if (row > Rows - 1)
        Row = Rows - 1;
    else
        Row = row;
    reDraw(false);
}

void ProgramRowsCanvas::Action()
{
    reDraw(false);
}

void ProgramRowsCanvas::Make_Scroll()
{
    // SLD is rebuilt only while the bar is shown; otherwise it keeps its last contents.
    if (scrollVisible)
        SLD = VerticalScrollerPainting::track(height(), CalculateTop());
}

void ProgramRowsCanvas::Event_Paint(QPainter& g)
{
    RePaint(g);
}

void ProgramRowsCanvas::Bank_Drag_start(int, int, std::int64_t index, int row)
{
    Bank_Module::Exchange_SetSource_A(index, row);
    Bank_Module::releaseDragItem();

    // The row picture follows the pointer.
    Bank_Module::runSlotDrag(*this, f_drawRow(Row), RunDrag);
}

void ProgramRowsCanvas::Bank_Drag_End()
{
    // A drop runs the exchange only while Bank_Module::DPR is set.
    if (!Bank_Module::DPR)
        return;
    Bank_Module::Exchange_Execute();
    Bank_Module::releaseDragItem();
}
