#pragma once

#include "widgets/VerticalScroller.h"

#include <array>
#include <functional>

// The scroll, selection and input arithmetic of a template list, apart from
// any widget: the list canvas owns one, keeps its size level with its own
// and paints from its state.
//
// Rows are 46 px tall; the scroll bar is the lists' VerticalScroller, whose
// single-precision step lets the thumb stop one pixel short of the track's
// end.
//
// Unlike the program grids: a press below the last row selects the last row,
// a contextual press asks for the owner's menu without selecting, there is
// no double click and no row drag, and the down arrow compares the new row
// plus the top row with the visible rows, so the keys stop scrolling one
// position before Max.
class TemplateListModel : public VerticalScroller {
public:
    static constexpr int kRowHeight = 46;
    static constexpr int kLastColumn = 4;
    static constexpr int kColumnSlots = 6;

    TemplateListModel();

    int width = 0;
    int height = 0;

    // RowHeight is 0 until the list opens.
    int Row = -1; // the selected row, -1 for none
    int Cols = 0;
    std::array<int, kColumnSlots> ColWidth {};
    int msX = 0; // x of the pointer's last move without a button

    // Raised to the owner; a missing handler is skipped.
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column, int x, int y)> Pop_Menu;
    // Asks for a repaint of the whole list.
    std::function<void()> repaint;

    // Rows 46 px, five columns of the given widths, no rows yet.
    void open(const std::array<int, kColumnSlots>& widths);
    bool isOpen() const { return RowHeight > 0; }

    int listWidth() const { return width - kScrollZone; }
    // The last row a paint composes: one more than fits wholly, as far as the
    // rows go; below TopIndex when none is drawn.
    int lastPaintedRow() const;

    void ResetTopIndex();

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

protected:
    int scrollHeight() const override { return height; }
    void scrollChanged() override { requestRepaint(); }

private:
    void requestRepaint() const;
};
