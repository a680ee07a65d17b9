#pragma once

#include "platform/widgets/DrawnCanvas.h"
#include "widgets/VerticalScroller.h"

#include <QImage>
#include <cstdint>
#include <functional>

class QDrag;

// What the drawn program lists (the pickers' grid and the bank page's list)
// share: one selected row among Rows rows of RowHeight pixels, the scroll bar
// in the 20-px zone along the right edge, presses, the wheel and the arrow
// keys, and the "Obj_Bank" row drag of the slot exchange, armed by a press
// with Option (Alt), Shift or Command (Ctrl) held.
//
// Each list paints its own rows (RePaint, f_drawRow), decides what a press on
// a row raises besides selecting it (pressOpensPopUp), moves its selection
// with the arrow keys (Increment) and takes drops in its own way. The few
// rules in which the two lists differ are their Details.
class ProgramRowsCanvas : public DrawnCanvas, public VerticalScroller {
public:
    struct Details {
        VerticalScroller::Details scroll;
        // Without a row height, presses, keys and the wheel are left alone;
        // otherwise such a list goes on as if it had rows.
        bool idleWithoutRowHeight = true;
        // The right pixels in which a press never completes a double click;
        // 0 for none.
        int noDoubleClickZone = 0;
        // A release without a drag records its row as the swap source only
        // in style 0; otherwise in every style.
        bool releaseRecordsOnlyInStyle0 = false;
        // The row under a point of a list without rows or without a row
        // height.
        int rowOfEmptyList = -1;
    };

    ProgramRowsCanvas(QWidget* parent, const Details& details);

    int Row = -1; // the selected row, -1 for none; a write by the owner shows at the next paint
    int Style = 0; // the look; each list names its own
    QImage LIST; // the row area
    QImage SLD; // the track with its thumb
    bool drag_On = false; // the press is dragging the thumb
    bool drag_OBJ = false; // the press was made with a modifier: its first drag starts a row drag
    int msX = 0; // where the pointer last moved
    // The list's index in its owner's control array, passed as the bank of
    // the exchange slots; negative for a list outside a control array.
    std::int64_t Index = -1;

    // Events to the owner; one without a handler does nothing.
    std::function<void(int row)> ValueChanged;
    std::function<void()> mouse_DoubleClick;

    // Runs a row drag until it is dropped; the framework's modal drag unless
    // set (tests run the drop themselves).
    std::function<void(QDrag& drag)> RunDrag;

    bool Scroll_MouseDown(int y);
    void ListIndex(int row);
    void Action();
    int get_Row(int x, int y) const;
    void Bank_Drag_End();
    void Bank_Drag_start(int x, int y, std::int64_t index, int row);
    void Make_Scroll();

    // One row up (d < 0) or down from the selected one, as the arrow keys
    // move it.
    virtual void Increment(int d) = 0;
    virtual void RePaint(QPainter& g) = 0;
    // Row `row` as the drag picture shows it, (Width - 20) x RowHeight.
    virtual QImage f_drawRow(int row) = 0;

protected:
    bool event(QEvent* event) override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool Event_KeyDown(const QString& key) override;
    int scrollHeight() const override { return height(); }
    void scrollChanged() override { reDraw(false); }

    // A press on row `row` that raises one of the list's pop-ups instead of
    // selecting the row: true when it did, and the press is not taken.
    virtual bool pressOpensPopUp(int row, int x, int y) = 0;
    // Whether the press that selected a row arms a row drag.
    virtual bool armsRowDrag() const;

    int listWidth() const { return width() - kScrollZone; }
    // How far below the top of its row a press at y lies.
    int depthInRow(int y) const;

private:
    Details details_;
    Qt::KeyboardModifiers pressModifiers_ = Qt::NoModifier;
};
