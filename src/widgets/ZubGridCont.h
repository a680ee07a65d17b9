#pragma once

#include "platform/DrawnCanvas.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QDrag;
class QMimeData;

// The drawn, scrolling program grid of the program pickers: one row per
// program with up to six text columns, one selected row, its own vertical
// scroll bar in a 20-px zone along the right edge, mouse, wheel and arrow
// keys, and the "Obj_Bank" row drag of the slot exchange.
//
// The grid holds no programs and no texts. Its owner fills BN (bank of each
// row) and PR (program of each row), sets Rows to their size and calls
// ResetTopIndex; every cell's text comes from the owner's GetCaption while
// the grid paints.
//
// Style 1 shows two columns in 22-px rows (the look of the pickers); style 0
// six columns in 46-px rows, three lines of text each, with the contextual
// events Pop and Pop_Menu and drops of row drags. A grid without a row height
// (another style, or an OpenMe that answered true without Set_Style) paints
// its ground only and ignores presses, keys and the wheel.
//
// Scroll model: V = trunc(Height / RowHeight) whole rows fit. When all rows
// fit the bar is hidden; otherwise Max = Rows - V + 1, one position past the
// one that shows the last row at the bottom. The thumb is 42 px long between
// two 16-px end squares; one position is (Height - 74) / Max pixels, kept in
// single precision.
class ZubGridCont : public DrawnCanvas {
public:
    static constexpr int kScrollZone = 20; // the right edge the bar owns
    static constexpr int kBarWidth = 16;
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 42;
    static constexpr int kTrackStep = 10; // a press on the track, whatever LargeChange holds
    static constexpr int kColumnSlots = 6;
    static constexpr int kInitialListEntries = 128;
    // Style 0: a plain press this far below the top of its row, right of the
    // fourth column's text, asks the owner for its pop-up instead.
    static constexpr int kPopBelow = 30;
    static constexpr int kPopColumn = 2;

    explicit ZubGridCont(QWidget* parent = nullptr);

    // Rows listed; Set_Style sets 100 (style 0) or 127 (style 1) until the
    // owner's fill sets the real count, which is the size of BN and PR.
    int Rows = 0;
    int RowHeight = 0;
    int Row = -1; // the selected row, -1 for none; a write by the owner shows at the next paint
    int Cols = 0; // index of the last column
    std::array<int, kColumnSlots> ColWidth {};
    std::array<int, kColumnSlots> TextSizes {};
    std::array<int, kColumnSlots> TextLefts {};
    std::array<int, kColumnSlots> TextTops {}; // baselines within the row
    std::array<QRgb, kColumnSlots> Color_Fore {};
    std::array<QRgb, kColumnSlots> Color_ForeSel {};
    QRgb Color_Back = 0x000000; // the list below the last row
    QRgb Color_BackSel = 0x000000;
    QRgb Color_Grid = 0x000000;
    int TopIndex = 0;
    int Value = 0; // the scroll position; TopIndex follows it
    int Max = 100;
    int LargeChange = 10;
    bool scrollVisible = false;
    int Style = 0;
    std::vector<std::int64_t> BN = std::vector<std::int64_t>(kInitialListEntries, 0);
    std::vector<std::int64_t> PR = std::vector<std::int64_t>(kInitialListEntries, 0);
    QImage LIST;
    QImage SLD;
    bool drag_On = false; // the press is dragging the thumb
    bool drag_OBJ = false; // the press was made with a modifier: its first drag starts a row drag
    // Off for lists whose rows must stay where they are (program pickers): a
    // press with a modifier then only selects.
    bool rowDragEnabled = true;
    int msX = 0;
    // The grid's index in its owner's control array, passed as the bank of
    // the exchange slots; negative for a grid outside a control array.
    std::int64_t Index = -1;

    // Events to the owner.
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int column, int x, int y)> Pop;
    std::function<QString(int row, int column)> GetCaption;
    std::function<void(int row, int column, int x, int y)> Pop_Menu;
    std::function<bool()> OpenMe; // true: the owner has set up the look itself
    std::function<void()> mouse_DoubleClick;

    // Runs a row drag until it is dropped; the framework's modal drag unless
    // set.
    std::function<void(QDrag& drag)> RunDrag;

    // The row pictures: (Width - 20) x RowHeight, in the selected look for the
    // selected row. f_drawRow is the same; the drag picture uses it.
    QImage drawRow(int row);
    QImage f_drawRow(int row);
    void Set_Style(int style);
    void SetMax();
    bool Scroll_MouseDown(int y);
    int find_column(int x) const;
    void ListIndex(int row);
    void ResetTopIndex();
    void Action();
    void Make_LIst();
    void Make_Scroll();
    void RePaint(QPainter& g);
    int get_Row(int x, int y) const;
    void Bank_Drag_End();
    void Bank_Drag_start(int x, int y, std::int64_t index, int row);

    void setTopIndex(int top);
    int CalculateTop() const; // the thumb's offset within the track
    void Increase(int d);
    void SetPosition(int position);
    void Increment(int d);

    void setWidths(const std::vector<int>& widths);
    void setTextSizes(const std::vector<int>& sizes);
    void setTextLefts(const std::vector<int>& lefts);
    void setTextTops(const std::vector<int>& tops);
    void setColors_Columns(int column, QRgb normal, QRgb selected);
    void SetColors_Back(QRgb back, QRgb selected, QRgb grid);

    // The drop side of row drags, as the framework's drag events call it.
    // Only a style-0 grid takes drops, and only "Obj_Bank" drags started in
    // this process: a move records the row under the pointer as the exchange
    // target (answering whether the drop is allowed), a drop runs the
    // exchange.
    bool DragOver(const QMimeData* data, bool startedInThisProcess, int x, int y);
    void DropObject(const QMimeData* data, bool startedInThisProcess);

    // Whole rows that fit.
    int visibleRows() const;
    // A grid with a row height; without one it paints its ground only.
    bool hasRowHeight() const { return RowHeight >= 1; }

protected:
    bool event(QEvent* event) override;
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(const QString& key) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int listWidth() const { return width() - kScrollZone; }
    // Pixels per scroll position, 0 without a range.
    float thumbStep() const;

    Qt::KeyboardModifiers pressModifiers_ = Qt::NoModifier;
};
