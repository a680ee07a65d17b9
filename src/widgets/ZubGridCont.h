#pragma once

#include "widgets/ProgramRowsCanvas.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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
// The selection, scroll bar, keys and row drag are the program lists'
// (ProgramRowsCanvas). Rows lists the rows; Set_Style sets 100 (style 0) or
// 127 (style 1) until the owner's fill sets the real count, which is the size
// of BN and PR.
class ZubGridCont : public ProgramRowsCanvas {
public:
    static constexpr int kColumnSlots = 6;
    static constexpr int kInitialListEntries = 128;
    // Style 0: a plain press this far below the top of its row, right of the
    // fourth column's text, asks the owner for its pop-up instead.
    static constexpr int kPopBelow = 30;
    static constexpr int kPopColumn = 2;

    explicit ZubGridCont(QWidget* parent = nullptr);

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
    std::vector<std::int64_t> BN = std::vector<std::int64_t>(kInitialListEntries, 0);
    std::vector<std::int64_t> PR = std::vector<std::int64_t>(kInitialListEntries, 0);
    // Off for lists whose rows must stay where they are (program pickers): a
    // press with a modifier then only selects.
    bool rowDragEnabled = true;

    // Events to the owner.
    std::function<void(int row, int column, int x, int y)> Pop;
    std::function<QString(int row, int column)> GetCaption;
    std::function<void(int row, int column, int x, int y)> Pop_Menu;
    std::function<bool()> OpenMe; // true: the owner has set up the look itself

    // The row pictures: (Width - 20) x RowHeight, in the selected look for the
    // selected row. f_drawRow is the same; the drag picture uses it.
    QImage drawRow(int row);
    QImage f_drawRow(int row) override;
    void Set_Style(int style);
    int find_column(int x) const;
    void ResetTopIndex();
    void Make_LIst();
    void RePaint(QPainter& g) override;

    void Increment(int d) override;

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

protected:
    void Event_Open() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool pressOpensPopUp(int row, int x, int y) override;
    bool armsRowDrag() const override;
};
