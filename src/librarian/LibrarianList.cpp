/*
 * Implements the list behaviour both librarian lists share. Qt's drag hooks feed startRowDrag,
 * acceptsDrop and dropObject, and presses and double clicks go to the subclass's virtual handlers
 * under HandlerGuard. An outgoing drag first fills the library's drag list and carries only its
 * tag. The Dragging flag is set in startRowDrag and cleared by rowDragEnded or the next
 * dropObject, so a list ignores its own rows landing back on it. Row height lives in rowHeight_,
 * which subclasses read when painting and hit-testing.
 */
#include "librarian/LibrarianList.h"

#include "librarian/LibrarianDrops.h"
#include "librarian/LibrarianListStyle.h"
#include "library/LibraryRows.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "platform/HandlerGuard.h"
#include "widgets/ProgramDragData.h"

#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <algorithm>

LibrarianList::LibrarianList(
    QWidget* parent, const char* dragTag, ProgramDragData::DropTarget dropTarget, const char* fileExtension)
    : NoSidewaysScroll(parent)
    , rowHeight_(static_cast<int>(NewLibrary_Module::RowsHeight))
    , dragTag_(dragTag)
    , dropTarget_(dropTarget)
    , fileExtension_(fileExtension)
{
    LibrarianListStyle::apply(*this);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    // The lists never reorder their own rows and draw no drop mark.
    setDropIndicatorShown(false);
}

void LibrarianList::setDefaultRowHeight(int height)
{
    rowHeight_ = height;
    // The items keep their size hints until they are laid out again.
    doItemsLayout();
}

int LibrarianList::ListIndex() const
{
    const std::vector<std::int64_t> rows = get_Selected();
    // get_Selected is ascending, so front() is the lowest row; rows {2, 5} give 2.
    return rows.empty() ? -1 : static_cast<int>(rows.front());
}

void LibrarianList::setListIndex(int row)
{
    // An out-of-range row such as -1 or count() clears both the current row and the selection, so
    // no stale highlight is left.
    if (row < 0 || row >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

std::vector<std::int64_t> LibrarianList::get_Selected() const
{
    std::vector<std::int64_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // Sorting, then removing adjacent repeats, gives each row once in ascending order, whatever
    // order the selection model reports.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool LibrarianList::startRowDrag()
{
    // The flag is set even if the drag is then refused; startDrag then returns before
    // rowDragEnded, so the flag stays set until the next dropObject.
    Dragging = true;
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        return false;
    // The drag list is emptied first so only this drag's rows travel; rows whose program has no
    // data are skipped, and an empty result refuses the drag.
    library->drag_Clear();
    for (std::int64_t row : get_Selected()) {
        const TZ_program program = rowProgram(row);
        if (program.Data)
            library->drag_Add_Program(program, false);
    }
    return library->DRAG_COUNT() > 0;
}

QPixmap LibrarianList::dragPicture(int row) const
{
    return LibraryRows::dragPixmap(row, width(), rowHeight_);
}

bool LibrarianList::acceptsDrop(const QString& tag, const QString& path) const
{
    // Any offered path is judged by its extension alone, whatever the tag.
    if (!path.isEmpty())
        return LibrarianDrops::hasExtension(path, fileExtension_);
    return ProgramDragData::dropAction(dropTarget_, tag) == ProgramDragData::DropAction::TakeDragList;
}

void LibrarianList::dropObject(const QString& tag, const QString& path)
{
    // The list's own rows coming back: the flag is cleared and nothing is added.
    if (Dragging) {
        Dragging = false;
        return;
    }
    if (!acceptsDrop(tag, path))
        return;
    if (!path.isEmpty())
        dropFile(path);
    else
        dropPrograms(tag);
}

bool LibrarianList::cellPress(int, int, int)
{
    return false;
}

void LibrarianList::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled()) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    bool taken = false;
    if (event->button() == Qt::RightButton) {
        HandlerGuard::run("librarian list menu", [&] { taken = contextClick(at.x(), at.y()); });
    } else if (event->button() == Qt::LeftButton) {
        // Cell points count from the row's own corner.
        const QModelIndex index = indexAt(at);
        if (index.isValid()) {
            const QRect cell = visualRect(index);
            HandlerGuard::run(
                "librarian list press", [&] { taken = cellPress(index.row(), at.x() - cell.x(), at.y() - cell.y()); });
        }
    }
    // A press no handler takes falls through to QListWidget, which selects rows and starts drags.
    if (taken)
        event->accept();
    else
        QListWidget::mousePressEvent(event);
}

void LibrarianList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base call runs first, so the selection already holds the clicked row when doubleClicked
    // acts.
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        HandlerGuard::run("librarian list double click", [this] { doubleClicked(); });
}

void LibrarianList::startDrag(Qt::DropActions)
{
    // The row is read before startRowDrag; with no current row, the lowest selected row gives the
    // picture.
    const int row = currentRow() >= 0 ? currentRow() : ListIndex();
    bool allowed = false;
    HandlerGuard::run("librarian list drag", [&] { allowed = startRowDrag(); });
    if (!allowed)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(ProgramDragData::make(QLatin1String(dragTag_)));
    drag->setPixmap(dragPicture(row));
    // exec blocks until the drag ends, so rowDragEnded runs after any drop, including one on this
    // list.
    drag->exec(Qt::CopyAction);
    HandlerGuard::run("librarian list drag end", [this] { rowDragEnded(); });
}

void LibrarianList::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering is judged like moving, so a drag this list refuses is ignored from the start.
    dragMoveEvent(event);
}

void LibrarianList::dragMoveEvent(QDragMoveEvent* event)
{
    const LibrarianDrops::Offer offer = LibrarianDrops::offerOf(*event);
    if (acceptsDrop(offer.tag, offer.path))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LibrarianList::dropEvent(QDropEvent* event)
{
    const LibrarianDrops::Offer offer = LibrarianDrops::offerOf(*event);
    if (!acceptsDrop(offer.tag, offer.path)) {
        event->ignore();
        return;
    }
    HandlerGuard::run("librarian list drop", [&] { dropObject(offer.tag, offer.path); });
    // The action is accepted even when dropObject dropped the list's own returning rows.
    event->acceptProposedAction();
}

void LibrarianList::enterEvent(QEnterEvent* event)
{
    QListWidget::enterEvent(event);
    if (MouseEnter)
        HandlerGuard::run("librarian list enter", MouseEnter);
}
