/*
 * Builds a two-column program list with fixed rows, whole-row multiple selection, no scroll bars,
 * drags out and, when enabled, drops in. Rows are appended one at a time with addRow, and the
 * selection is read back as sorted row numbers. Each user action is passed to the owner's handler
 * fields through OwnerEvent inside HandlerGuard. A drag starts only when the owner's DragRow
 * agrees, and a drop is reported only when ProgramDragData finds a tag in it. Every cell is
 * painted by CellDelegate, which lets the owner's text painter pick the pen using the first
 * selected row.
 */
#include "generators/windows/ProgramRowsList.h"

#include "base/widgets/Additions_Module.h"
#include "platform/HandlerGuard.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/ProgramDragData.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kTextIndent = 3;
// The fill drawn behind a selected cell's text.
constexpr QRgb kSelectedCell = ArtPalette::kAccentBlue;

// The page's painters: the cell's ground, then the text in the colour they
// set; a selected row keeps the list's highlight behind its text.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(ProgramRowsList::TextPainter textPainter, ProgramRowsList* list)
        : QStyledItemDelegate(list)
        , textPainter_(textPainter)
        , list_(list)
    {
    }

    // Paint order is cell ground, then the selection fill, then the palette's text pen. The
    // owner's text painter may replace that pen using the row, the first selected row and the
    // column, and the text is drawn in whatever pen it leaves. save and restore keep these pen and
    // font changes out of the next cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect cell = option.rect;
        Additions_Module::Lib_CellBack(*painter, cell);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected)
            painter->fillRect(cell, QColor::fromRgb(kSelectedCell));
        painter->setPen(option.palette.color(QPalette::Text));
        // firstSelectedRow is worked out again for each cell painted, and it sorts the whole
        // selection each time.
        textPainter_(*painter, index.row(), list_->firstSelectedRow(), index.column());
        painter->setFont(PixelFont::system(ProgramRowsList::kTextSize));
        painter->drawText(cell.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    ProgramRowsList::TextPainter textPainter_;
    ProgramRowsList* list_;
};

} // namespace

ProgramRowsList::ProgramRowsList(TextPainter textPainter, QWidget* parent)
    : NoSidewaysScroll(parent)
{
    // Column 0 holds the number text and column 1 the name; owners read the number back from
    // column 0.
    setColumnCount(2);
    setColumnWidth(0, kNumberWidth);
    setColumnWidth(1, kNameWidth);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling per item makes the scroll bar value a row index, which scrollPosition and
    // setScrollPosition rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setShowGrid(false);
    // With SelectRows, a click selects the whole row, so selectedRows reports each selected row
    // once.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    // DragOnly also turns drops off here. An owner that later calls setAcceptDrops(true) opens the
    // drag handlers below.
    setDragDropMode(QAbstractItemView::DragOnly);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFont(PixelFont::system(kTextSize));
    // After the font: the header would otherwise raise the rows to the
    // font's height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setItemDelegate(new CellDelegate(textPainter, this));
    // Every selection change raises Change, programmatic ones too; a QSignalBlocker on the list
    // keeps it quiet.
    QObject::connect(this, &QTableWidget::itemSelectionChanged, this,
        [this] { HandlerGuard::run("program list change", [this] { OwnerEvent::raise(Change); }); });
}

void ProgramRowsList::addRow(const QString& number, const QString& name)
{
    // The new row goes below the last one. Its number text is whatever the caller passes, so it
    // need not match the row index.
    const int row = QTableWidget::rowCount();
    setRowCount(row + 1);
    auto* numberItem = new QTableWidgetItem(number);
    auto* nameItem = new QTableWidgetItem(name);
    for (QTableWidgetItem* item : { numberItem, nameItem })
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    setItem(row, 0, numberItem);
    setItem(row, 1, nameItem);
}

std::vector<int> ProgramRowsList::selectedRowsInOrder() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows comes in selection order; sorting gives top to bottom, so picking rows 5 then 2
    // yields {2, 5}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ProgramRowsList::firstSelectedRow() const
{
    const std::vector<int> rows = selectedRowsInOrder();
    return rows.empty() ? -1 : rows.front();
}

int ProgramRowsList::scrollPosition() const
{
    return verticalScrollBar()->value();
}

void ProgramRowsList::setScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

void ProgramRowsList::startDrag(Qt::DropActions)
{
    const QModelIndex at = currentIndex();
    // The pressed row is used, falling back to the first selected row when there is no current
    // index.
    const int row = at.isValid() ? at.row() : firstSelectedRow();
    bool allowed = false;
    HandlerGuard::run("program list drag", [&] { allowed = OwnerEvent::ask(DragRow, row); });
    // A refusal from DragRow means no drag starts and DragEnded is not raised.
    if (!allowed)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(ProgramDragData::make(QString::fromLatin1(ProgramDragData::kProgramTag)));
    // dragPicture_ is read after DragRow, so a picture set there is the one shown. The mime data
    // carries only the program tag.
    drag->setPixmap(dragPicture_);
    drag->exec(Qt::CopyAction);
    // Raised once exec returns, whether or not the drop was taken.
    HandlerGuard::run("program list drag end", [this] { OwnerEvent::raise(DragEnded); });
}

void ProgramRowsList::dragEnterEvent(QDragEnterEvent* event)
{
    // The second argument is true only for a drag from this application, since source is non-null
    // only then.
    if (acceptDrops() && !ProgramDragData::tagOf(event->mimeData(), event->source() != nullptr).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProgramRowsList::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptDrops() && !ProgramDragData::tagOf(event->mimeData(), event->source() != nullptr).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ProgramRowsList::dropEvent(QDropEvent* event)
{
    // The tag is checked again at the drop, and DropObject gets that same tag.
    const QString tag = ProgramDragData::tagOf(event->mimeData(), event->source() != nullptr);
    if (!acceptDrops() || tag.isEmpty()) {
        event->ignore();
        return;
    }
    HandlerGuard::run("program list drop", [&] { OwnerEvent::raise(DropObject, tag); });
    event->acceptProposedAction();
}

void ProgramRowsList::wheelEvent(QWheelEvent* event)
{
    // MouseWheel is raised before the base class scrolls, so the owner sees the position from
    // before this step.
    HandlerGuard::run("program list wheel", [this] { OwnerEvent::raise(MouseWheel); });
    QTableWidget::wheelEvent(event);
}

void ProgramRowsList::paintEvent(QPaintEvent* event)
{
    {
        // The list below its last row has the ground of its cells, so a
        // short list reads as one dark panel instead of a light box.
        QPainter g(viewport());
        // The viewport is filled with the cell ground before the cells paint. The inner block ends
        // this painter before the base class paints the same viewport.
        Additions_Module::Lib_CellBack(g, viewport()->rect());
    }
    QTableWidget::paintEvent(event);
}
