#pragma once

#include "phantom/PhantomListView.h"
#include "widgets/ArtPalette.h"

#include <QPixmap>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <functional>

class QMimeData;

// The program list of the phantom panel: the 99 programs of the bank shown,
// in alternating dark rows with a send key in each. A click on the send key
// makes the row's program the edit buffer and sends it; a click on the
// category offers the category menu; a double click renames the program in
// place; a context click opens the program menu for the rows selected at the
// press; selected rows drag out as programs, and program drags from other
// lists drop in.
class PhantomProgListClass : public PhantomListView {
public:
    static constexpr QRgb kEvenRow = ArtPalette::kStripedRowEven;
    static constexpr QRgb kOddRow = ArtPalette::kStripedRowOdd;
    static constexpr QRgb kHighlight = ArtPalette::kListHighlight;
    static constexpr QRgb kHighlightText = 0x000000;
    static constexpr QRgb kNumberText = ArtPalette::kStripedRowNumber;
    static constexpr QRgb kNameText = 0xFFFFFF;
    static constexpr QRgb kCategoryText = ArtPalette::kCategoryText;
    static constexpr QRgb kBelowRows = 0x000000;
    static constexpr QPoint kSendPictureAt { 4, 4 };
    static constexpr int kTextPixels = 11;
    static constexpr int kProgramRows = 99;

    enum Column { kNumberColumn = 0, kNameColumn = 1, kCategoryColumn = 2, kSendColumn = 3 };

    explicit PhantomProgListClass(QWidget* parent = nullptr);

    // The row whose name cell was last made editable.
    int Lastrow = 0;
    // A drag of rows from this list has started and not ended.
    bool dragging = false;

    // Events to the owner.
    std::function<void(const QString& message)> updateStatus;
    std::function<int()> GetParentleft;
    std::function<int()> GetParenttop;

    // A left click on a cell; true when the list is to do nothing more with
    // it (its own selection included).
    bool CellClick(int row, int column);
    // Makes the selected row's name editable when its program is whole.
    void DoubleClick();
    // A context click at a point of the list: the program menu for the rows
    // selected now, at the screen point the owner's window gives.
    void ContextClick(QPoint atInList);
    // Fills the library's drag list with the selected rows' programs, in row
    // order, and answers the drag's data; none (and no drag) when no row is
    // selected.
    QMimeData* DragRows();
    // What a drag begun on `row` shows under the pointer, once DragRows has
    // filled the drag list: the library's drag picture at the list's width
    // and row height.
    QPixmap DragPicture(int row) const;
    // A drop on the list; one while this list's own drag runs changes
    // nothing.
    void DropObject(const QMimeData* data, bool startedInThisProcess);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QColor emptyArea() const override { return QColor::fromRgb(kBelowRows); }

private:
    QPoint pressedAt_;
    int pressedRow_ = -1;
};
