#include "generators/engine/controls/GenFiltersGrid.h"

#include "platform/HandlerGuard.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int kColumnWidths[] = { 30, 18, 170 };
constexpr QRgb kSelectedCellColour = ArtPalette::kTitleText;
constexpr QRgb kColumnLineColour = 0x5A6E7A;
constexpr QRgb kTickFrameColour = 0x8A9AA4;
constexpr int kTickBox = 10;
constexpr int kTextIndent = 4;

// Dark cells, white text (black on the pale selected row), a drawn tick box
// and dotted lines between the columns.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QRect cell = option.rect;
        painter->fillRect(cell, QColor::fromRgb(GenFiltersGrid::kCellColour));
        if (selected)
            painter->fillRect(cell, QColor::fromRgb(kSelectedCellColour));
        if (index.column() == GenFiltersGrid::kTickColumn) {
            const QRect box(
                cell.center().x() - kTickBox / 2 + 1, cell.center().y() - kTickBox / 2 + 1, kTickBox, kTickBox);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->fillRect(box, QColor::fromRgb(ArtPalette::kLedGreenUnlitRim));
            painter->setPen(QColor::fromRgb(kTickFrameColour));
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                painter->fillRect(box.adjusted(2, 2, -2, -2), QColor::fromRgb(ArtPalette::kLedGreenLit));
        } else {
            const QFont font = PixelFont::system(GenFiltersGrid::kTextSize);
            painter->setFont(font);
            painter->setPen(
                QColor::fromRgb(selected ? GenFiltersGrid::kSelectedTextColour : GenFiltersGrid::kTextColour));
            // The name column is wider than the list shows. Every name fits
            // in the part that shows; one that a wider font carries past the
            // list's edge ends in an ellipsis there instead of being cut.
            // The edge is taken where it stands with the list scrolled fully
            // left, so the name is shortened alike wherever the list stands
            // and the pixels a sideways scroll moves still fit the rest.
            QRect text = cell.adjusted(kTextIndent, 0, 0, 0);
            if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
                const int scrolled = -view->visualRect(index.siblingAtColumn(0)).left();
                text.setRight(std::min(text.right(), view->viewport()->width() - 1 - scrolled - kTextIndent / 2));
            }
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        }
        QPen dotted(QColor::fromRgb(kColumnLineColour));
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter->restore();
    }

    // The whole tick cell is the box: a click anywhere in it toggles.
    bool editorEvent(
        QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        if (index.column() != GenFiltersGrid::kTickColumn || event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

} // namespace

GenFiltersGrid::GenFiltersGrid(QWidget* parent)
    : NoSidewaysScroll(parent)
{
    setColumnCount(static_cast<int>(std::size(kColumnWidths)));
    // The hidden heading still holds every column to the style's least
    // section width, which would widen the tick column by half and push the
    // names past the list's edge.
    horizontalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, kColumnWidths[c]);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(kCellColour));
    colours.setColor(QPalette::WindowText, QColor::fromRgb(ArtPalette::kBevelDark));
    setPalette(colours);
    setItemDelegate(new CellDelegate(this));
}

bool GenFiltersGrid::isTicked(int row) const
{
    const QTableWidgetItem* tick = item(row, kTickColumn);
    return tick && tick->checkState() == Qt::Checked;
}

void GenFiltersGrid::setTickQuietly(int row, bool on)
{
    QTableWidgetItem* tick = item(row, kTickColumn);
    if (!tick)
        return;
    const QSignalBlocker quiet(this);
    tick->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

int GenFiltersGrid::scrollPosition() const
{
    return verticalScrollBar()->value();
}

void GenFiltersGrid::setScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

void GenFiltersGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const int row = at.isValid() ? at.row() : -1;
    const int column = at.isValid() ? at.column() : -1;
    HandlerGuard::run("exclusion list press", [&] { OwnerEvent::raise(CellClick, row, column); });
    QTableWidget::mousePressEvent(event);
}

void GenFiltersGrid::wheelEvent(QWheelEvent* event)
{
    HandlerGuard::run("exclusion list wheel", [&] { OwnerEvent::raise(MouseWheel); });
    QTableWidget::wheelEvent(event);
}
