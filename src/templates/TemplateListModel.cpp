#include "templates/TemplateListModel.h"

#include <algorithm>

namespace {

constexpr int kLeftArrow = 28;
constexpr int kRightArrow = 29;
constexpr int kUpArrow = 30;
constexpr int kDownArrow = 31;
// The thumb's travel is the height less both end squares and the thumb.
constexpr int kOutsideTravel = 2 * TemplateListModel::kEndSquare + TemplateListModel::kThumbLength; // 74
// Top end square plus half the thumb: a dragged thumb's centre follows the
// pointer.
constexpr int kThumbGrip = TemplateListModel::kEndSquare + TemplateListModel::kThumbLength / 2; // 37

} // namespace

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

int TemplateListModel::visibleRows() const
{
    if (!isOpen())
        return 0;
    return static_cast<int>(static_cast<double>(height) / static_cast<double>(RowHeight));
}

int TemplateListModel::lastPaintedRow() const
{
    return std::min(TopIndex + visibleRows(), Rows - 1);
}

float TemplateListModel::thumbStep() const
{
    if (Max <= 0 || height - kOutsideTravel <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(height - kOutsideTravel) / static_cast<double>(Max));
}

void TemplateListModel::SetMax()
{
    const int v = visibleRows();
    Max = Rows - 1;
    if (!isOpen() || Max < v) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - v + 1;
}

void TemplateListModel::SetPosition(int position)
{
    if (position == Value)
        return;
    position = std::clamp(position, 0, std::max(Max, 0));
    if (position == Value)
        return;
    Value = position;
    SetMax();
    TopIndex = Value;
    requestRepaint();
}

void TemplateListModel::Increase(int delta)
{
    SetPosition(std::clamp(Value + delta, 0, std::max(Max, 0)));
}

void TemplateListModel::setTopIndex(int top)
{
    const int v = visibleRows();
    if (Rows < v || top < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(top, Rows - v + 1);
    SetMax();
    requestRepaint();
}

void TemplateListModel::ResetTopIndex()
{
    Row = -1;
    // No position has this value, so the position below always applies.
    Value = -999;
    setTopIndex(0);
    SetPosition(TopIndex);
    Row = -1;
}

int TemplateListModel::CalculateTop() const
{
    return static_cast<int>(static_cast<double>(Value) * static_cast<double>(thumbStep()));
}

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
    if (!scrollVisible)
        return false;
    SetMax();
    // The rows shrank since the last paint: the bar is gone.
    if (!scrollVisible)
        return false;
    const int thumbTop = kEndSquare + CalculateTop();
    if (y < kEndSquare)
        Increase(-LargeChange);
    else if (y > height - kEndSquare)
        Increase(LargeChange);
    else if (y < thumbTop)
        Increase(-kTrackStep);
    else if (y > thumbTop + kThumbLength)
        Increase(kTrackStep);
    else
        return true;
    return false;
}

void TemplateListModel::drag(int y)
{
    const float s = thumbStep();
    if (!scrollVisible || s == 0.0f)
        return;
    const float a = static_cast<float>(y - kThumbGrip);
    const float position = a / s;
    SetPosition(static_cast<int>(position));
}

bool TemplateListModel::wheel(int deltaY)
{
    if (!isOpen() || !scrollVisible)
        return true;
    if (msX > width - kScrollZone) {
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
