#pragma once

#include "model/BankScan.h"
#include "platform/widgets/DrawnCanvas.h"
#include "widgets/VerticalScroller.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QDrag;
class QMimeData;

// The drawn program list of the bank page and the category browser: one row
// per bank slot, painted whole by the program row painters in one of three
// views (48-px expanded rows, 20-px names only, 32-px names and category),
// with its own scroll bar in a 20-px strip along the right edge, one selected
// row, arrow keys, wheel, a double click, a context click, a category zone
// and the "Obj_Bank" drag that swaps two bank slots.
//
// The list holds no programs: it asks its owner which bank and program a row
// shows (get_Bank, get_Prog), or the owner fills BN and PR through the
// Populate operations and answers from them.
//
// The scroll bar is the lists' VerticalScroller.
class Zub_ProgListCont : public DrawnCanvas, public VerticalScroller {
public:
    // Right of this many pixels from the right edge, and more than
    // kPopDepth pixels into a row, a press asks for the category pop-up.
    static constexpr int kPopZoneWidth = 70;
    static constexpr int kPopDepth = 20;
    static constexpr int kPopKind = 2;
    // The right pixels that never count toward a double click.
    static constexpr int kNoDoubleClickZone = 16;

    explicit Zub_ProgListCont(QWidget* parent = nullptr);

    int Row = -1; // the selected row, -1 for none
    int Style = 0; // 0 expanded, 1 names only, any other names and category
    std::vector<std::int64_t> BN; // bank of each filled row
    std::vector<std::int64_t> PR; // program of each filled row
    QImage RPIC; // one row
    QImage LIST; // the row area
    QImage SLD; // the track with its thumb
    bool drag_On = false; // the press is dragging the thumb
    bool drag_OBJ = false; // the press was made with a modifier: its first drag starts a slot drag
    int msX = 0; // where the pointer last moved
    // The list's index in its owner's control array, the bank of the slots
    // its drags record; -1 outside an array, so such a list never swaps.
    std::int64_t Index = -1;

    // Events to the owner; one without a handler gives 0, false or nothing.
    std::function<bool()> OpenMe;
    std::function<std::int64_t(int row)> get_Bank;
    std::function<std::int64_t(int row)> get_Prog;
    std::function<void(int row)> ValueChanged;
    std::function<void(int row, int kind, int x, int y)> Pop;
    std::function<void(int row, int x, int y)> Pop_Menu;
    std::function<void()> mouse_DoubleClick;
    // Owners answer it; the list never asks.
    std::function<QString(int row, int column)> GetCaption;

    // Runs a slot drag until it is dropped; the framework's modal drag unless
    // set (tests run the drop themselves).
    std::function<void(QDrag& drag)> RunDrag;

    bool Scroll_MouseDown(int y);
    void ListIndex(int row);
    // Scrolls as little as brings the row into the whole rows shown; a row
    // in sight, or none of the list's, leaves the list where it is.
    void ShowRow(int row);
    void ResetTopIndex();
    void Action();
    void Make_List();
    int get_Row(int x, int y) const;
    void Bank_Drag_End();
    void Bank_Drag_start(int x, int y, std::int64_t index, int row);
    void Change_View(int mode);

    void Populate_Bank(std::int64_t bank);
    void Populate_Cat(std::int64_t category);
    void Populate_Arp();
    void Populate_FromKids();
    void Populate_Cat_Menu();
    void Populate_Unison();

    void Increment(int d);
    void RePaint(QPainter& g);
    void Make_Scroll();
    // Row `row` in its unselected look, (Width - 20) x RowHeight.
    QImage f_drawRow(int row);

    // The drop side of slot drags, as the framework's drag events call it:
    // only "Obj_Bank" drags started in this process count.
    void DragOver(const QMimeData* data, bool startedInThisProcess, int x, int y);
    void DropObject(const QMimeData* data, bool startedInThisProcess);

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
    int scrollHeight() const override { return height(); }
    void scrollChanged() override { reDraw(false); }

private:
    int listWidth() const { return width() - kScrollZone; }
    void fill(const Bank_Module::Slots& rows);
    // Draws row `row` into RPIC.
    void drawRowPicture(int row, bool selected);

    Qt::KeyboardModifiers pressModifiers_ = Qt::NoModifier;
};
