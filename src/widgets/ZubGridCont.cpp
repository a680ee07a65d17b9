#include "widgets/ZubGridCont.h"

#include "platform/core/OwnerEvent.h"

#include <algorithm>

namespace {

// The grid's bar is hidden without a row height; a grid shorter than the
// thumb's travel steps its thumb upward; a press finds the thumb where it is
// drawn. Without a row height the grid takes no press, key or wheel; a
// release records its row only in style 0.
constexpr ProgramRowsCanvas::Details kDetails {
    .scroll = {
        .hiddenWithoutRowHeight = true,
        .shortListHoldsThumb = false,
        .thumbPressOffset = VerticalScroller::kEndSquare,
        .pressRechecksBar = false,
        .emptyClampsToMax = false,
        .repaintOnTopIndex = false,
    },
    .idleWithoutRowHeight = true,
    .noDoubleClickZone = 0,
    .releaseRecordsOnlyInStyle0 = true,
    .rowOfEmptyList = -1,
};

} // namespace

ZubGridCont::ZubGridCont(QWidget* parent)
    : ProgramRowsCanvas(parent, kDetails)
{
}

void ZubGridCont::Event_Open()
{
    if (!OwnerEvent::ask(OpenMe))
        Set_Style(Style);
    setAcceptDrops(Style == 0);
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

bool ZubGridCont::pressOpensPopUp(int row, int x, int y)
{
    if (Style != 0)
        return false;
    if (IsContextualClick()) {
        OwnerEvent::raise(Pop_Menu, row, find_column(x), x, y);
        reDraw(false);
        return true;
    }
    if (x > TextLefts[3] && depthInRow(y) > kPopBelow) {
        OwnerEvent::raise(Pop, row, kPopColumn, x, y);
        return true;
    }
    return false;
}

bool ZubGridCont::armsRowDrag() const
{
    return rowDragEnabled && ProgramRowsCanvas::armsRowDrag();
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
    if (d < 0)
        scrollUpTo(n);
    if (d > 0)
        scrollDownTo(n);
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
