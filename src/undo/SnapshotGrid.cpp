/*
 * Paints the light appearance's row stripes on the list's viewport before the table draws its
 * cells, and continues them below the last row down to the viewport's bottom edge.
 */
#include "undo/SnapshotGrid.h"

#include "base/widgets/Appearance.h"
#include "undo/SnapshotListDelegate.h"

#include <QHeaderView>
#include <QPainter>

void SnapshotGrid::paintEvent(QPaintEvent* event)
{
    if (!Appearance::isDark(palette())) {
        QPainter painter(viewport());
        const int rowHeight = verticalHeader()->defaultSectionSize();
        // The stripes keep the rows' parity, wherever the list is scrolled.
        const int firstRow = rowCount() > 0 ? rowAt(0) : 0;
        int top = rowCount() > 0 ? rowViewportPosition(firstRow) : 0;
        for (int row = std::max(firstRow, 0); rowHeight > 0 && top < viewport()->height(); ++row, top += rowHeight)
            painter.fillRect(0, top, viewport()->width(), rowHeight, QColor(SnapshotListDelegate::stripe(row)));
    }
    QTableWidget::paintEvent(event);
}
