#pragma once

#include <array>
#include <functional>

// The scroll, selection and input arithmetic of a template list, apart from
// any widget: the list canvas owns one, keeps its size level with its own
// and paints from its state.
//
// Rows are 46 px tall; V = trunc(Height / RowHeight) rows fit. When all
// rows fit the bar is hidden; otherwise Max = Rows - V + 1, one position past
// the one that shows the last row at the bottom. The thumb is 42 px long
// between two 16-px end squares and one position is (Height - 74) / Max
// pixels in single precision, so the thumb can stop one pixel short of the
// track's end.
//
// Unlike the program grids: a press below the last row selects the last row,
// a contextual press asks for the owner's menu without selecting, there is
// no double click and no row drag, and the down arrow compares the new row
// plus the top row with the visible rows, so the keys stop scrolling one
// position before Max.
class TemplateListModel {
public:
    static constexpr int kRowHeight = 46;
    static constexpr int kLastColumn = 4;
    static constexpr int kColumnSlots = 6;
    static constexpr int kScrollZone = 20; // the right edge the bar owns
    static constexpr int kBarWidth = 16;
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 42;
    static constexpr int kTrackStep = 10; // a press on the track, whatever LargeChange holds

    int width = 0;
    int height = 0;

    int Rows = 0;
    int RowHeight = 0; // 0 until the list opens
    int Row = -1; // the selected row, -1 for none
    int TopIndex = 0;
    int Cols = 0;
    std::array<int, kColumnSlots> ColWidth {};
    int LargeChange = 10;
    int Max = 100;
    int Value = 0; // the scroll position; TopIndex follows it
    bool scrollVisible = false;
    int msX = 0; // x of the pointer's last move without a button

    // Raised to the owner; a missing handler is skipped.
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column, int x, int y)> Pop_Menu;
    // Asks for a repaint of the whole list.
    std::function<void()> repaint;

    // Rows 46 px, five columns of the given widths, no rows yet.
    void open(const std::array<int, kColumnSlots>& widths);
    bool isOpen() const { return RowHeight > 0; }

    int visibleRows() const;
    int listWidth() const { return width - kScrollZone; }
    // The last row a paint composes: one more than fits wholly, as far as the
    // rows go; below TopIndex when none is drawn.
    int lastPaintedRow() const;

    void SetMax();
    void SetPosition(int position);
    void Increase(int delta);
    void setTopIndex(int top);
    void ResetTopIndex();
    int CalculateTop() const; // the thumb's offset within the track

    // A press; true when it starts a thumb drag.
    bool press(int x, int y, bool contextual);
    bool Scroll_MouseDown(int y);
    void drag(int y);
    void move(int x) { msX = x; }
    // One wheel step in the lists' sign (negative brings earlier rows into
    // view over the rows); always used.
    bool wheel(int deltaY);
    // The code of a key's first character; true when the list used it.
    bool key(int code);
    void Increment(int delta);

    int find_column(int x) const;
    void ListIndex(int index);
    // Rows follows a count above 0; with 0 the list is to be hidden and keeps
    // its rows. Answers whether the list is to be shown.
    bool followCount(int count);

private:
    // Pixels per scroll position in single precision; 0 when the thumb has
    // no travel or there is no range.
    float thumbStep() const;
    void requestRepaint() const;
};
