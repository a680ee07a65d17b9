#include "widgets/ZubGridCont.h"

#include "app/shared/App_DoubleClick.h"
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
// The thumb's travel is the height less both end squares and the thumb.
constexpr int kOutsideTravel = 2 * ZubGridCont::kEndSquare + ZubGridCont::kThumbLength; // 74
// Top end square plus half the thumb: a dragged thumb's centre follows the
// pointer.
constexpr int kThumbGrip = ZubGridCont::kEndSquare + ZubGridCont::kThumbLength / 2; // 37

} // namespace

ZubGridCont::ZubGridCont(QWidget* parent)
    : DrawnCanvas(parent)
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

int ZubGridCont::visibleRows() const
{
    if (!hasRowHeight())
        return 0;
    return static_cast<int>(static_cast<double>(height()) / static_cast<double>(RowHeight));
}

float ZubGridCont::thumbStep() const
{
    if (Max <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(height() - kOutsideTravel) / static_cast<double>(Max));
}

void ZubGridCont::Event_Open()
{
    if (!OwnerEvent::ask(OpenMe))
        Set_Style(Style);
    setAcceptDrops(Style == 0);
}

int ZubGridCont::get_Row(int, int y) const
{
    if (!hasRowHeight() || Rows <= 0)
        return -1;
    const int row = static_cast<int>(TopIndex + static_cast<double>(y) / static_cast<double>(RowHeight));
    return std::clamp(row, 0, Rows - 1);
}

int ZubGridCont::find_column(int x) const
{
    int sum = 0;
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
    const int within = y - RowHeight * static_cast<int>(static_cast<double>(y) / static_cast<double>(RowHeight));

    if (Style == 0) {
        if (IsContextualClick()) {
            OwnerEvent::raise(Pop_Menu, row, find_column(x), x, y);
            reDraw(false);
            return false;
        }
        if (x > TextLefts[3] && within > kPopBelow) {
            OwnerEvent::raise(Pop, row, kPopColumn, x, y);
            return false;
        }
    }

    Row = row;
    OwnerEvent::raise(ValueChanged, row);
    reDraw(false);
    drag_OBJ = rowDragEnabled
        && (pressModifiers_ & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier;
    return true;
}

bool ZubGridCont::Scroll_MouseDown(int y)
{
    if (!scrollVisible)
        return false;
    SetMax();
    const int t = CalculateTop();
    if (y < kEndSquare)
        Increase(-LargeChange);
    else if (y > height() - kEndSquare)
        Increase(LargeChange);
    else if (y < kEndSquare + t)
        Increase(-kTrackStep);
    else if (y <= kEndSquare + t + kThumbLength) {
        drag_On = true;
        return true;
    } else
        Increase(kTrackStep);
    return false;
}

void ZubGridCont::Event_MouseDrag(int x, int y)
{
    if (drag_On) {
        const float s = thumbStep();
        if (s == 0.0f)
            return;
        const float f = static_cast<float>(y - kThumbGrip) / s;
        SetPosition(static_cast<int>(f));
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
    if (!scrollVisible)
        return true;
    if (msX > width() - kScrollZone) {
        // The direction of the drawn scroll bars.
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
        return true;
    }
    if (deltaY < 0)
        setTopIndex(TopIndex - 1);
    else if (deltaY > 0)
        setTopIndex(TopIndex + 1);
    SetPosition(TopIndex);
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
    const int n = Rows > 0 ? std::clamp(Row + d, 0, Rows - 1) : -1;
    if (n == Row)
        return;
    Row = n;
    OwnerEvent::raise(ValueChanged, n);
    if (d < 0 && n < TopIndex && TopIndex > 0)
        SetPosition(TopIndex - 1);
    if (d > 0 && n - TopIndex > visibleRows() - 1 && TopIndex + 1 < Max)
        SetPosition(TopIndex + 1);
    reDraw(false);
}

void ZubGridCont::SetMax()
{
    const int v = visibleRows();
    Max = Rows - 1;
    if (!hasRowHeight() || Max < v) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - v + 1;
}

void ZubGridCont::setTopIndex(int top)
{
    const int v = visibleRows();
    if (Rows < v || top < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(top, Rows - v + 1);
    SetMax();
}

int ZubGridCont::CalculateTop() const
{
    return static_cast<int>(static_cast<double>(Value) * static_cast<double>(thumbStep()));
}

void ZubGridCont::SetPosition(int position)
{
    if (position == Value)
        return;
    position = std::clamp(position, 0, std::max(Max, 0));
    if (position == Value)
        return;
    Value = position;
    SetMax();
    TopIndex = Value;
    reDraw(false);
}

void ZubGridCont::Increase(int d)
{
    SetPosition(std::clamp(Value + d, 0, std::max(Max, 0)));
}

void ZubGridCont::ListIndex(int row)
{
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
