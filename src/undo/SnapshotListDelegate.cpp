/*
 * Paints each snapshot list cell: it picks text colours by appearance, column and selection, lets
 * the style draw the item, then adds the send picture in the Send column and a dotted right edge
 * elsewhere.
 */
#include "undo/SnapshotListDelegate.h"

#include "base/widgets/Appearance.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"
#include "undo/SendPictureArtwork.h"

#include <QApplication>
#include <QPainter>

namespace {

void setTextColour(QStyleOptionViewItem& option, QRgb colour)
{
    option.palette.setColor(QPalette::Text, QColor(colour));
    option.palette.setColor(QPalette::HighlightedText, QColor(colour));
}

} // namespace

void SnapshotListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    // A copy carries the index's text and font, so only the copy's palette changes, never the
    // caller's option.
    initStyleOption(&cell, index);
    const QWidget* list = option.widget;
    // With no widget, the application palette and style stand in.
    const bool dark = Appearance::isDark(list != nullptr ? list->palette() : QApplication::palette());
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const int column = index.column();

    if (!dark) {
        if (!selected)
            painter->fillRect(option.rect, QColor(stripe(index.row())));
        if (selected)
            setTextColour(cell, kSelectedText);
        else if (column == SNAPWindow::kNumberColumn)
            setTextColour(cell, kNumberText);
        else if (column == SNAPWindow::kProgramColumn)
            setTextColour(cell, kProgramText);
        else if (column == SNAPWindow::kCategoryColumn)
            setTextColour(cell, kCategoryText);
    } else if (column == SNAPWindow::kNumberColumn) {
        setTextColour(cell, kNumberText);
    } else if (column == SNAPWindow::kCategoryColumn) {
        setTextColour(cell, kCategoryText);
    }

    const QStyle* style = list != nullptr ? list->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, list);

    // Only rows below the store's count get the picture, 2 pixels in from the cell's corner, drawn
    // after the item so it stays on top.
    if (column == SNAPWindow::kSendColumn && index.row() < QSnapShots::SnapPrgCount)
        painter->drawImage(option.rect.topLeft() + kSendPictureAt, SendPictureArtwork::picture());
    if (column != SNAPWindow::kSendColumn) {
        // Thin dotted lines part the columns; rows are not ruled.
        painter->save();
        painter->setPen(QPen(QColor(kGridLine), 1, Qt::DotLine));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
}
