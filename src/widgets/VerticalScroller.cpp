/*
 * Keeps a list's scroll range, position and thumb placement from Rows, RowHeight and the height
 * the derived list reports. SetMax derives Max and the bar's visibility. SetPosition and
 * setTopIndex clamp into that range and then call SetMax again. The press, drag and wheel handlers
 * move the bar through these, and SetPosition calls scrollChanged so the list repaints.
 */
#include "widgets/VerticalScroller.h"

#include <algorithm>

namespace {

// The thumb's travel is the height less both end squares and the thumb.
constexpr int kOutsideTravel = 2 * VerticalScroller::kEndSquare + VerticalScroller::kThumbLength; // 74
// Top end square plus half the thumb: a dragged thumb's centre follows the
// pointer.
constexpr int kThumbGrip = VerticalScroller::kEndSquare + VerticalScroller::kThumbLength / 2; // 37
// No position has this value, so a position asked for after it always
// applies.
constexpr int kNoPosition = -999;

} // namespace

int VerticalScroller::visibleRows() const
{
    if (!hasRowHeight())
        return 0;
    // Truncates: a 100-px list with 18-px rows holds 5 whole rows.
    return static_cast<int>(static_cast<double>(scrollHeight()) / static_cast<double>(RowHeight));
}

float VerticalScroller::thumbStep() const
{
    const int height = scrollHeight();
    if (Max <= 0 || (details_.shortListHoldsThumb && height <= kOutsideTravel))
        return 0.0f;
    // For example, a 274-px list with Max 20 steps (274 - 74) / 20 = 10 px per position.
    return static_cast<float>(static_cast<double>(height - kOutsideTravel) / static_cast<double>(Max));
}

void VerticalScroller::SetMax()
{
    const int v = visibleRows();
    Max = Rows - 1;
    // Rows - 1 serves only this test, which hides the bar when every row fits. With 30 rows and 10
    // visible, Max becomes 30 - 10 + 1 = 21.
    if ((details_.hiddenWithoutRowHeight && !hasRowHeight()) || Max < v) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - v + 1;
}

void VerticalScroller::setTopIndex(int top)
{
    const int v = visibleRows();
    if (Rows < v || top < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(top, Rows - v + 1);
    SetMax();
    if (details_.repaintOnTopIndex)
        scrollChanged();
}

int VerticalScroller::CalculateTop() const
{
    return static_cast<int>(static_cast<double>(Value) * static_cast<double>(thumbStep()));
}

void VerticalScroller::SetPosition(int position)
{
    // Checked again after clamping, so a request that clamps to the current position neither
    // resets TopIndex nor repaints.
    if (position == Value)
        return;
    if (details_.emptyClampsToMax)
        position = std::min(std::max(position, 0), Max);
    else
        position = std::clamp(position, 0, std::max(Max, 0));
    if (position == Value)
        return;
    Value = std::max(position, 0);
    SetMax();
    TopIndex = Value;
    scrollChanged();
}

void VerticalScroller::Increase(int d)
{
    SetPosition(std::clamp(Value + d, 0, std::max(Max, 0)));
}

bool VerticalScroller::pressBar(int y)
{
    if (!scrollVisible)
        return false;
    SetMax();
    if (details_.pressRechecksBar && !scrollVisible)
        return false;
    // The press compares y against the thumb's drawn top. With the default Details that top sits
    // kEndSquare below CalculateTop's offset.
    const int thumbTop = details_.thumbPressOffset + CalculateTop();
    if (y < kEndSquare)
        Increase(-LargeChange);
    else if (y > scrollHeight() - kEndSquare)
        Increase(LargeChange);
    else if (y < thumbTop)
        Increase(-kTrackStep);
    else if (y > thumbTop + kThumbLength)
        Increase(kTrackStep);
    else
        return true;
    return false;
}

void VerticalScroller::dragThumb(int y)
{
    const float s = thumbStep();
    if (s == 0.0f)
        return;
    // Subtracting kThumbGrip puts the thumb's centre under the pointer. For example, y = 137 with
    // a 10-px step gives position 10.
    const auto a = static_cast<float>(y - kThumbGrip);
    SetPosition(static_cast<int>(a / s));
}

void VerticalScroller::wheelScroll(int deltaY, bool overBar)
{
    if (overBar) {
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
        return;
    }
    if (deltaY < 0)
        setTopIndex(TopIndex - 1);
    else if (deltaY > 0)
        setTopIndex(TopIndex + 1);
    SetPosition(TopIndex);
}

void VerticalScroller::restartAtTop()
{
    // Setting Value to kNoPosition makes the following SetPosition(0) differ from it, so the
    // position applies.
    Value = kNoPosition;
    setTopIndex(0);
    SetPosition(TopIndex);
}

void VerticalScroller::scrollUpTo(int row)
{
    if (row < TopIndex && TopIndex > 0)
        SetPosition(TopIndex - 1);
}

void VerticalScroller::scrollDownTo(int row)
{
    if (row - TopIndex > visibleRows() - 1 && TopIndex + 1 < Max)
        SetPosition(TopIndex + 1);
}
