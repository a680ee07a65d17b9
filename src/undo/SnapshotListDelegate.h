#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QStyledItemDelegate>

// Paints the cells of the snapshot list: in the light appearance striped rows
// with coloured texts on them (the selected row keeps the list's highlight,
// its text black); in the dark appearance the standard cells with the number
// and the category coloured. The Send cell of every row that holds a
// snapshot shows the send picture.
class SnapshotListDelegate : public QStyledItemDelegate {
public:
    static constexpr QRgb kEvenRow = ArtPalette::kStripedRowEven;
    static constexpr QRgb kOddRow = ArtPalette::kStripedRowOdd;
    static constexpr QRgb kNumberText = ArtPalette::kStripedRowNumber;
    static constexpr QRgb kProgramText = 0xFFFFFF;
    static constexpr QRgb kCategoryText = ArtPalette::kCategoryText;
    static constexpr QRgb kSelectedText = 0x000000;
    static constexpr QRgb kGridLine = 0x7A7A7A;
    static constexpr QPoint kSendPictureAt { 2, 2 };

    using QStyledItemDelegate::QStyledItemDelegate;

    // The stripe of a row position, counted from the first row.
    static QRgb stripe(int row) { return row % 2 == 0 ? kEvenRow : kOddRow; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
