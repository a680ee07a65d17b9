#pragma once

#include "model/BankScan.h"
#include "widgets/ProgramRowsCanvas.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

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
// The selection, scroll bar, keys and slot drag are the program lists'
// (ProgramRowsCanvas).
class Zub_ProgListCont : public ProgramRowsCanvas {
public:
    // Right of this many pixels from the right edge, and more than
    // kPopDepth pixels into a row, a press asks for the category pop-up.
    static constexpr int kPopZoneWidth = 70;
    static constexpr int kPopDepth = 20;
    static constexpr int kPopKind = 2;

    explicit Zub_ProgListCont(QWidget* parent = nullptr);

    // Of the shared state: Style is the view (0 expanded, 1 names only, any
    // other names and category); Index stays -1 outside a control array, so
    // such a list never swaps.
    std::vector<std::int64_t> BN; // bank of each filled row
    std::vector<std::int64_t> PR; // program of each filled row
    QImage RPIC; // one row

    // Events to the owner; one without a handler gives 0, false or nothing.
    std::function<bool()> OpenMe;
    std::function<std::int64_t(int row)> get_Bank;
    std::function<std::int64_t(int row)> get_Prog;
    std::function<void(int row, int kind, int x, int y)> Pop;
    std::function<void(int row, int x, int y)> Pop_Menu;
    // Owners answer it; the list never asks.
    std::function<QString(int row, int column)> GetCaption;

    // Scrolls as little as brings the row into the whole rows shown; a row
    // in sight, or none of the list's, leaves the list where it is.
    void ShowRow(int row);
    void ResetTopIndex();
    void Make_List();
    void Change_View(int mode);

    void Populate_Bank(std::int64_t bank);
    void Populate_Cat(std::int64_t category);
    void Populate_Arp();
    void Populate_FromKids();
    void Populate_Cat_Menu();
    void Populate_Unison();

    void Increment(int d) override;
    void RePaint(QPainter& g) override;
    // Row `row` in its unselected look, (Width - 20) x RowHeight.
    QImage f_drawRow(int row) override;

    // The drop side of slot drags, as the framework's drag events call it:
    // only "Obj_Bank" drags started in this process count.
    void DragOver(const QMimeData* data, bool startedInThisProcess, int x, int y);
    void DropObject(const QMimeData* data, bool startedInThisProcess);

protected:
    void Event_Open() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool pressOpensPopUp(int row, int x, int y) override;

private:
    void fill(const Bank_Module::Slots& rows);
    // Draws row `row` into RPIC.
    void drawRowPicture(int row, bool selected);
};
