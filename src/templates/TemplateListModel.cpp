/*
 * Keeps a template list's geometry, selection and scroll state on top of VerticalScroller, and
 * turns presses, drags, wheel steps and arrow codes into changes of Row and TopIndex. open must
 * come first: until it sets RowHeight, isOpen is false and presses, wheel, keys and Increment have
 * no effect. Row changes go out through ValueChanged and menu requests through Pop_Menu, and each
 * visible change asks for a repaint; any unset handler is skipped.
 */
#include "templates/TemplateListModel.h"

#include <algorithm>

namespace {

// Only these four codes are used; left acts as up and right as down.
constexpr int kLeftArrow = 28;
constexpr int kRightArrow = 29;
constexpr int kUpArrow = 30;
constexpr int kDownArrow = 31;

// The bar stays hidden until the list opens; a list no taller than the
// thumb's travel keeps its thumb still; a press finds the thumb where it is
// drawn, once SetMax has shown the bar is still there; moving the top row
// repaints.
constexpr VerticalScroller::Details kScrollDetails {
    .hiddenWithoutRowHeight = true,
    .shortListHoldsThumb = true,
    .thumbPressOffset = VerticalScroller::kEndSquare,
    .pressRechecksBar = true,
    .emptyClampsToMax = false,
    .repaintOnTopIndex = true,
};

} // namespace

TemplateListModel::TemplateListModel()
    : VerticalScroller(kScrollDetails)
{
}

// Cols 4 means five columns, so slot 5's width is left as it was; Rows starts again at 0.
void TemplateListModel::open(const std::array<int, kColumnSlots>& widths)
{
    Cols = kLastColumn;
    Rows = 0;
    RowHeight = kRowHeight;
    for (int c = 0; c <= Cols; ++c)
        ColWidth[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c)];
}

void TemplateListModel::requestRepaint() const
{
    if (repaint)
        repaint();
}

int TemplateListModel::lastPaintedRow() const
{
    return std::min(TopIndex + visibleRows(), Rows - 1);
}

// Row is cleared both before and after restartAtTop, so the list ends with no selection whatever
// that call leaves in Row.
void TemplateListModel::ResetTopIndex()
{
    Row = -1;
    restartAtTop();
    Row = -1;
}

// The selected row is TopIndex plus y / RowHeight, truncated and clamped. For example, TopIndex 2
// and y 100 give 2 + 2.17, which is 4; with 4 rows this clamps to 3. A contextual press leaves Row
// as it is. Only the bar path can return true.
bool TemplateListModel::press(int x, int y, bool contextual)
{
    if (!isOpen() || Rows <= 0)
        return false;
    if (x > width - kScrollZone)
        return Scroll_MouseDown(y);

    const int row
        = std::clamp(static_cast<int>(TopIndex + static_cast<double>(y) / static_cast<double>(RowHeight)), 0, Rows - 1);
    if (contextual) {
        if (Pop_Menu)
            Pop_Menu(row, find_column(x), x, y);
    } else {
        Row = row;
        if (ValueChanged)
            ValueChanged(row);
    }
    requestRepaint();
    return false;
}

bool TemplateListModel::Scroll_MouseDown(int y)
{
    return pressBar(y);
}

void TemplateListModel::drag(int y)
{
    if (scrollVisible)
        dragThumb(y);
}

// Returns true even when nothing scrolls, so the event counts as taken. The last pointer move
// tells wheelScroll whether the pointer was over the bar strip.
bool TemplateListModel::wheel(int deltaY)
{
    if (!isOpen() || !scrollVisible)
        return true;
    wheelScroll(deltaY, msX > width - kScrollZone);
    return true;
}

bool TemplateListModel::key(int code)
{
    if (!isOpen())
        return false;
    if (code == kLeftArrow || code == kUpArrow) {
        Increment(-1);
        return true;
    }
    if (code == kRightArrow || code == kDownArrow) {
        Increment(1);
        return true;
    }
    return false;
}

// The top row moves at most one row per step. Going up, it scrolls once the new row lies above
// TopIndex. Going down, g is the whole rows that fit, minus one. For example, at 230 px g is 5 - 1
// = 4: at TopIndex 0, row 5 scrolls to 1, and then row 4 already scrolls again since 4 + 1 > 4.
// The TopIndex + 1 < Max test stops the scrolling one position before Max.
void TemplateListModel::Increment(int delta)
{
    if (!isOpen() || Rows <= 0)
        return;
    const int n = std::clamp(Row + delta, 0, Rows - 1);
    if (n == Row)
        return;
    if (delta < 0) {
        const bool above = n < TopIndex;
        Row = n;
        if (ValueChanged)
            ValueChanged(n);
        if (above && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else {
        const int g = static_cast<int>(static_cast<double>(height) / static_cast<double>(RowHeight) - 1.0);
        // The sum, not the difference: once scrolled, the keys scroll earlier.
        const bool scroll = g < n + TopIndex || n < TopIndex;
        Row = n;
        if (ValueChanged)
            ValueChanged(n);
        if (scroll && TopIndex + 1 < Max)
            SetPosition(TopIndex + 1);
    }
    requestRepaint();
}

// Adds the widths until x falls inside the running sum. For example, x 150 with widths 40 and 140
// gives sums 40 and 180, so column 1. An x past every column gives Cols.
int TemplateListModel::find_column(int x) const
{
    int sum = 0;
    for (int c = 0; c <= Cols && c < kColumnSlots; ++c) {
        sum += ColWidth[static_cast<std::size_t>(c)];
        if (x < sum)
            return c;
    }
    return Cols;
}

// An index that is too large selects the last row, which is -1 when there are no rows; a negative
// index clears the selection.
void TemplateListModel::ListIndex(int index)
{
    if (index > Rows - 1)
        Row = Rows - 1;
    else if (index < 0)
        Row = -1;
    else
        Row = index;
    requestRepaint();
}

bool TemplateListModel::followCount(int count)
{
    if (count <= 0)
        return false;
    Rows = count;
    requestRepaint();
    return true;
}
