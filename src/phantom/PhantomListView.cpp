/*
 * Shows a PhantomListModel in a table view, with the model holding all rows, cells and the
 * selection. PhantomTableAdapter reads each cell from the model as Latin-1 text, and writes an
 * edited name back into it. The view hides Qt's own selection and editing, so clicks and keys
 * reach the model through clickSelect. Renaming goes through editName, which marks one row in the
 * adapter as editable until its editor is destroyed. The model's rowsChanged callback points at
 * refresh while the model is shown, and it is cleared when the view lets the model go.
 */
#include "phantom/PhantomListView.h"

#include "platform/HandlerGuard.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// The model's rows as a table for the view. Only the rename cell is editable;
// the text it stores goes straight into the list model.
class PhantomTableAdapter : public QAbstractTableModel {
public:
    PhantomTableAdapter(int columns, QObject* parent)
        : QAbstractTableModel(parent)
        , columns_(columns)
    {
    }

    // A full reset, taking the row count from the new model, or 0 when there is none.
    void show(std::shared_ptr<PhantomListModel> model)
    {
        beginResetModel();
        list_ = std::move(model);
        rows_ = list_ ? static_cast<int>(list_->rowCount()) : 0;
        endResetModel();
    }

    // A changed row count resets the table; otherwise every cell is told it
    // changed, which leaves an open rename cell as it is.
    void reread()
    {
        const int rows = list_ ? static_cast<int>(list_->rowCount()) : 0;
        if (rows != rows_) {
            beginResetModel();
            rows_ = rows;
            endResetModel();
        } else if (rows_ > 0) {
            // An edit row beyond the current rows counts as none, so every cell is reported as
            // changed.
            changedAround(editRow < rows_ ? editRow : -1);
        }
    }

    // The row whose name cell may be edited, or -1 for none. The view sets it before opening an
    // editor, and it goes back to -1 when that editor is destroyed.
    int editRow = -1;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Cells are decoded as Latin-1, matching setData and the rename handler, so characters
        // outside Latin-1 do not survive the round trip.
        if (!list_ || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        const std::string text = list_->cell(index.row(), static_cast<std::size_t>(index.column()));
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!list_ || role != Qt::EditRole)
            return false;
        list_->setCell(
            index.row(), static_cast<std::size_t>(index.column()), value.toString().toLatin1().toStdString());
        return true;
    }

    // No cell is selectable, so Qt's selection stays unused. Only column 1 of editRow is editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        if (index.row() == editRow && index.column() == 1)
            flags |= Qt::ItemIsEditable;
        return flags;
    }

private:
    // Every cell but the open rename cell, whose editor keeps the text being
    // typed (a told cell's editor is given the model's text again).
    void changedAround(int row)
    {
        if (row < 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
            return;
        }
        if (row > 0)
            emit dataChanged(index(0, 0), index(row - 1, columns_ - 1));
        if (row + 1 < rows_)
            emit dataChanged(index(row + 1, 0), index(rows_ - 1, columns_ - 1));
        // In the edit row, column 0 and columns 2 onward are reported and column 1 is skipped.
        // With 5 rows, 4 columns and edit row 2, the reports are rows 0–1, rows 3–4, cell (2,0)
        // and cells (2,2)–(2,3).
        emit dataChanged(index(row, 0), index(row, 0));
        if (columns_ > 2)
            emit dataChanged(index(row, 2), index(row, columns_ - 1));
    }

    int columns_;
    int rows_ = 0;
    std::shared_ptr<PhantomListModel> list_;
};

PhantomListView::PhantomListView(std::vector<int> columnWidths, QWidget* parent)
    : NoSidewaysScroll(parent)
    , columnWidths_(std::move(columnWidths))
{
    adapter_ = new PhantomTableAdapter(static_cast<int>(columnWidths_.size()), this);
    setModel(adapter_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);
    // Qt's selection and edit triggers are switched off, so selecting goes only through
    // clickSelect and editing only through editName.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFrameShape(QFrame::Box);
    applyColumnWidths();
}

PhantomListView::~PhantomListView()
{
    // The model's callback is cleared so that the model never calls into a destroyed view.
    if (list_)
        list_->rowsChanged = nullptr;
}

void PhantomListView::showList(std::shared_ptr<PhantomListModel> model)
{
    // An old model is detached only when it differs from the new one. Showing the same model again
    // just sets its callback afresh and re-reads it.
    if (list_ && list_ != model)
        list_->rowsChanged = nullptr;
    list_ = std::move(model);
    if (list_)
        list_->rowsChanged = [this] { refresh(); };
    adapter_->show(list_);
    applyColumnWidths();
}

void PhantomListView::refresh()
{
    adapter_->reread();
    viewport()->update();
}

int PhantomListView::rowAtPoint(QPoint point) const
{
    return rowAt(point.y());
}

int PhantomListView::columnAtPoint(QPoint point) const
{
    return columnAt(point.x());
}

// Ctrl toggles a row without moving the anchor. Shift with anchor 3 and row 7 selects 3 alone and
// then adds 3 to 7. Shift with no valid anchor acts as a plain click, which also sets the anchor.
void PhantomListView::clickSelect(int row, Qt::KeyboardModifiers modifiers)
{
    if (!list_ || row < 0 || row >= list_->rowCount())
        return;
    if ((modifiers & Qt::ControlModifier) != 0) {
        list_->setSelected(row, !list_->isSelected(row));
    } else if ((modifiers & Qt::ShiftModifier) != 0 && anchor_ >= 0 && anchor_ < list_->rowCount()) {
        list_->select(anchor_);
        for (int r = std::min(anchor_, row); r <= std::max(anchor_, row); ++r)
            list_->setSelected(r, true);
    } else {
        list_->select(row);
        anchor_ = row;
    }
    viewport()->update();
}

void PhantomListView::editName(int row)
{
    if (!list_ || row < 0 || row >= list_->rowCount())
        return;
    // editRow is set before edit() so that flags() already allows editing the cell.
    adapter_->editRow = row;
    const QModelIndex cell = adapter_->index(row, 1);
    scrollTo(cell);
    edit(cell);
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(cell))) {
        connect(editor, &QLineEdit::textEdited, this, [this, row](const QString& text) {
            HandlerGuard::run("phantom rename", [&] {
                if (!list_)
                    return;
                list_->setCell(row, 1, text.toLatin1().toStdString());
                if (nameEdited)
                    nameEdited(row);
            });
        });
        // The cell is an ordinary one again when its editor goes. The editor
        // can go while the view itself is being destroyed, so the adapter,
        // not the view, receives this.
        PhantomTableAdapter* adapter = adapter_;
        connect(editor, &QObject::destroyed, adapter, [adapter] { adapter->editRow = -1; });
    }
}

QWidget* PhantomListView::nameEditor() const
{
    if (adapter_->editRow < 0)
        return nullptr;
    return indexWidget(adapter_->index(adapter_->editRow, 1));
}

void PhantomListView::keyPressEvent(QKeyEvent* event)
{
    // Arrows and page keys move the model's selection; letters were given to
    // the note player before the list saw them.
    if (!list_ || list_->rowCount() == 0) {
        event->ignore();
        return;
    }
    const int last = static_cast<int>(list_->rowCount()) - 1;
    // A page is the number of whole rows that fit, at least 1. A 230-pixel viewport gives 10 rows.
    const int page = std::max(1, viewport()->height() / kRowHeight);
    const int current = static_cast<int>(list_->selectedIndex());
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        // Up with nothing selected goes to row 0, and so does Down, because -1 + 1 is 0.
        target = current < 0 ? 0 : current - 1;
        break;
    case Qt::Key_Down:
        target = current + 1;
        break;
    case Qt::Key_PageUp:
        target = current - page;
        break;
    case Qt::Key_PageDown:
        target = current + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        event->ignore();
        return;
    }
    target = std::clamp(target, 0, last);
    HandlerGuard::run("phantom list key", [&] { clickSelect(target, Qt::NoModifier); });
    scrollTo(adapter_->index(target, 0));
    event->accept();
}

void PhantomListView::paintEvent(QPaintEvent* event)
{
    {
        // The painter is closed before QTableView paints, so the whole viewport is filled with
        // emptyArea and the rows are then drawn over it.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), emptyArea());
    }
    QTableView::paintEvent(event);
}

void PhantomListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void PhantomListView::applyColumnWidths()
{
    // Each zero-width column gets the viewport width left after the fixed widths. With widths {40,
    // 0, 120} and a 400-pixel viewport, column 1 is 240 wide. A negative rest gives 0.
    int fixed = 0;
    for (const int width : columnWidths_)
        fixed += width;
    const int rest = std::max(0, viewport()->width() - fixed);
    for (std::size_t column = 0; column < columnWidths_.size(); ++column) {
        const int width = columnWidths_[column];
        setColumnWidth(static_cast<int>(column), width > 0 ? width : rest);
    }
}
