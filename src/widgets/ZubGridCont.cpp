/*
 * Turns presses, drags, wheel steps and arrow keys on a drawn grid into row selection, scrolling
 * and program drags, and reports them to the owner through OwnerEvent. A press right of width -
 * kScrollZone goes to the VerticalScroller bar; elsewhere it selects a row. The press arms drag_On
 * or drag_OBJ, which Event_MouseDrag uses to move the thumb or start a bank drag.
 */
#include "widgets/ZubGridCont.h"

#include "base/App_DoubleClick.h"
#include "model/Bank_Module.h"
#include "platform/core/OwnerEvent.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kLeftArrow(28);
constexpr QChar kRightArrow(29);
constexpr QChar kUpArrow(30);
constexpr QChar kDownArrow(31);

// The grid's bar is hidden without a row height; a grid shorter than the
// thumb's travel steps its thumb upward; a press finds the thumb where it is
// drawn.
constexpr VerticalScroller::Details kScrollDetails {
    .hiddenWithoutRowHeight = true,
    .shortListHoldsThumb = false,
    .thumbPressOffset = VerticalScroller::kEndSquare,
    .pressRechecksBar = false,
    .emptyClampsToMax = false,
    .repaintOnTopIndex = false,
};

} // namespace

ZubGridCont::ZubGridCont(QWidget* parent)
    : DrawnCanvas(parent)
    , VerticalScroller(kScrollDetails)
{
    // The grid takes the focus itself on a press that is not the second of a
    // double click; Tab reaches it too.
    setFocusPolicy(Qt::TabFocus);
}

bool ZubGridCont::event(QEvent* event)
{
    // The drawn press handler gets only the position; the modifiers held at
    // the press arm a row drag.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return DrawnCanvas::event(event);
}

void ZubGridCont::Event_Open()
{
    // When the owner's OpenMe does not report handling the open, the grid applies its current
    // Style itself.
    if (!OwnerEvent::ask(OpenMe))
        Set_Style(Style);
    setAcceptDrops(Style == 0);
}

int ZubGridCont::get_Row(int, int y) const
{
    if (!hasRowHeight() || Rows <= 0)
        return -1;
    // TopIndex plus the whole rows above y, capped to the last row: TopIndex 5, y = 40 and
    // RowHeight 18 give row 7.
    const int row = static_cast<int>(TopIndex + static_cast<double>(y) / static_cast<double>(RowHeight));
    return std::clamp(row, 0, Rows - 1);
}

int ZubGridCont::find_column(int x) const
{
    int sum = 0;
    // Sums the widths as it goes and returns the first column whose right edge lies past x. An x
    // beyond them all returns Cols.
    for (int c = 0; c <= Cols && c < kColumnSlots; ++c) {
        sum += ColWidth[static_cast<std::size_t>(c)];
        if (x < sum)
            return c;
    }
    return Cols;
}

bool ZubGridCont::Event_MouseDown(int x, int y)
{
    drag_On = false;
    drag_OBJ = false;
    Bank_Module::dragprg_OBJ = false;
    if (!hasRowHeight())
        return false;

    if (App::is_DoubleClick(x, y)) {
        OwnerEvent::raise(mouse_DoubleClick);
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    if (Rows <= 0)
        return false;
    if (x > width() - kScrollZone)
        return Scroll_MouseDown(y);

    setToolTip(QString());
    const int row = get_Row(x, y);
    // within is y's offset inside its row: y = 40 with 18-px rows gives 4.
    const int within = y - RowHeight * static_cast<int>(static_cast<double>(y) / static_cast<double>(RowHeight));

    if (Style == 0) {
        if (IsContextualClick()) {
            OwnerEvent::raise(Pop_Menu, row, find_column(x), x, y);
            reDraw(false);
            return false;
        }
        // In style 0, a press in the lower part of a row right of TextLefts[3] raises Pop for
        // kPopColumn instead of selecting the row.
        if (x > TextLefts[3] && within > kPopBelow) {
            OwnerEvent::raise(Pop, row, kPopColumn, x, y);
            return false;
        }
    }

    Row = row;
    OwnerEvent::raise(ValueChanged, row);
    reDraw(false);
    // Arms only when a modifier was held at the press, as captured in event(). The bank drag
    // itself starts on the first drag event.
    drag_OBJ = rowDragEnabled
        && (pressModifiers_ & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier;
    return true;
}

bool ZubGridCont::Scroll_MouseDown(int y)
{
    if (!pressBar(y))
        return false;
    drag_On = true;
    return true;
}

void ZubGridCont::Event_MouseDrag(int x, int y)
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

void ZubGridCont::Event_MouseUp(int, int)
{
    // A release with no bank drag started names this grid's row as exchange source A.
    if (Style == 0 && !Bank_Module::dragprg_OBJ)
        Bank_Module::Exchange_SetSource_A(Index, Row);
}

void ZubGridCont::Event_MouseMove(int x, int)
{
    msX = x;
}

bool ZubGridCont::Event_MouseWheel(int, int, int, int deltaY)
{
    if (!hasRowHeight())
        return false;
    // With the bar hidden, the wheel is reported as used but scrolls nothing.
    if (!scrollVisible)
        return true;
    // msX, the last hover x, decides between bar and rows, since this handler ignores its own x.
    wheelScroll(deltaY, msX > width() - kScrollZone);
    return true;
}

bool ZubGridCont::Event_KeyDown(const QString& key)
{
    if (!hasRowHeight() || key.isEmpty())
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

void ZubGridCont::Increment(int d)
{
    if (!hasRowHeight())
        return;
    // Clamped to 0..Rows - 1, so at either end no event fires; an empty grid goes to -1.
    const int n = Rows > 0 ? std::clamp(Row + d, 0, Rows - 1) : -1;
    if (n == Row)
        return;
    Row = n;
    OwnerEvent::raise(ValueChanged, n);
    if (d < 0)
        scrollUpTo(n);
    if (d > 0)
        scrollDownTo(n);
    reDraw(false);
}

void ZubGridCont::ListIndex(int row)
{
    // Unlike Increment, an out-of-range row is pinned rather than ignored, a negative row clears
    // the selection, and no ValueChanged is raised.
    if (row > Rows - 1)
        Row = Rows - 1;
    else if (row < 0)
        Row = -1;
    else
        Row = row;
    reDraw(false);
}

void ZubGridCont::ResetTopIndex()
{
    Row = -1;
    TopIndex = 0;
    Value = 0;
    SetMax();
    reDraw(false);
}

void ZubGridCont::Action()
{
    reDraw(false);
}
