#pragma once

#include "platform/widgets/NoSidewaysScroll.h"
#include "widgets/ScrollListBox.h"

#include <QPixmap>
#include <QTableWidget>
#include <functional>
#include <vector>

// A list of programs on the genetics page (the offspring and the top
// offspring): a number and a name per row in 16-pixel rows, several rows
// selectable, no scroll bars of its own (a drawn scroller beside it moves
// it). Its cells are painted by the page's cell painters; its drags and
// drops follow the rules its owner gives through the events.
class ProgramRowsList : public NoSidewaysScroll<QTableWidget>, public ScrollListBox {
public:
    static constexpr int kRowHeight = 16;
    static constexpr int kTextSize = 12;
    static constexpr int kNumberWidth = 45;
    static constexpr int kNameWidth = 170;

    // Sets the painter's pen for a cell's text.
    using TextPainter = void (*)(QPainter& g, int row, int selectedRow, int column);

    ProgramRowsList(TextPainter textPainter, QWidget* parent = nullptr);

    // The selection changed.
    std::function<void()> Change;
    // Asked before the list scrolls by the wheel.
    std::function<void()> MouseWheel;
    // A drag begins on the row: true when the owner has filled the drag list.
    std::function<bool(int row)> DragRow;
    // The drag that DragRow allowed has ended, wherever.
    std::function<void()> DragEnded;
    // An in-process program drag was dropped here with its tag.
    std::function<void(const QString& tag)> DropObject;

    // What the next drag shows; DragRow sets it once it filled the drag list.
    void setDragPicture(QPixmap picture) { dragPicture_ = std::move(picture); }
    const QPixmap& dragPicture() const { return dragPicture_; }

    // Appends a row: the number and the name.
    void addRow(const QString& number, const QString& name);
    // The selected rows, top to bottom.
    std::vector<int> selectedRowsInOrder() const;
    // The first selected row, -1 without a selection.
    int firstSelectedRow() const;
    int scrollPosition() const;

    int rowCount() const override { return QTableWidget::rowCount(); }
    int defaultRowHeight() const override { return kRowHeight; }
    int listHeight() const override { return height(); }
    void setScrollPosition(int row) override;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap dragPicture_;
};
