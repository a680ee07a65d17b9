/*
 * Provides the phantom panel's program list. A custom delegate paints striped rows, a whole-row
 * highlight and a send picture. Each mouse event runs inside HandlerGuard and goes to CellClick,
 * DoubleClick, ContextClick, DragRows or DropObject, which act on the shared collection in
 * FileH::PhC. A press records its row and point; a later move past the drag distance turns that
 * press into a drag. The `dragging` flag stays set for the length of the list's own drag, so a
 * drop of that drag back onto this list changes nothing.
 */
#include "phantom/PhantomProgListClass.h"

#include "base/FileH.h"
#include "library/LibraryRows.h"
#include "library/core/Library_Class.h"
#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"
#include "model/Declarations.h"
#include "phantom/PhantomClass.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "sysex/ZZZZZ.h"
#include "undo/SendPictureArtwork.h"
#include "widgets/ProgramDragData.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Pixels between a cell's left edge and its text.
constexpr int kTextIndent = 4;

PhantomClass* collection()
{
    return FileH::PhC.get();
}

// Keeps a reference to the list so it reads the list's current model at paint time. It is parented
// to the list, so it is deleted along with it.
class ProgramRowDelegate : public QStyledItemDelegate {
public:
    ProgramRowDelegate(PhantomProgListClass& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::shared_ptr<PhantomListModel>& model = list_.listModel();
        const int row = index.row();
        const int column = index.column();
        // The whole row: a highlight on the number and name alone left the
        // category and the send key of the chosen program in the stripes.
        const bool highlighted = model && (model->selectedIndex() == row || model->isSelected(row));
        // Even rows, starting with row 0, take kEvenRow; odd rows take kOddRow.
        QRgb back = row % 2 == 0 ? PhantomProgListClass::kEvenRow : PhantomProgListClass::kOddRow;
        if (highlighted)
            back = PhantomProgListClass::kHighlight;
        painter->fillRect(option.rect, QColor::fromRgb(back));
        // The send column shows no text. Rows at index 99 and beyond get only the background.
        if (column == PhantomProgListClass::kSendColumn) {
            if (row < PhantomProgListClass::kProgramRows)
                painter->drawImage(
                    option.rect.topLeft() + PhantomProgListClass::kSendPictureAt, SendPictureArtwork::picture());
            return;
        }
        // The highlight colour wins over the per-column colours; the name column keeps kNameText.
        QRgb text = PhantomProgListClass::kNameText;
        if (highlighted)
            text = PhantomProgListClass::kHighlightText;
        else if (column == PhantomProgListClass::kNumberColumn)
            text = PhantomProgListClass::kNumberText;
        else if (column == PhantomProgListClass::kCategoryColumn)
            text = PhantomProgListClass::kCategoryText;
        painter->setPen(QColor::fromRgb(text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            index.data(Qt::DisplayRole).toString());
    }

private:
    PhantomProgListClass& list_;
};

// Converts byte for byte as Latin-1, using the string's size.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PhantomProgListClass::PhantomProgListClass(QWidget* parent)
    : PhantomListView({ 38, 240, 0, 55 }, parent)
{
    setFont(PixelFont::system(kTextPixels));
    setItemDelegate(new ProgramRowDelegate(*this));
    setAcceptDrops(true);
    // An item view receives drops on its viewport, so the viewport must accept them as well.
    viewport()->setAcceptDrops(true);
    // Called with the row after its name is edited; it does nothing when no collection exists.
    nameEdited = [](int row) {
        if (PhantomClass* phantom = collection())
            phantom->EXE_renamePhantomRow(row);
    };
}

bool PhantomProgListClass::CellClick(int row, int column)
{
    PhantomClass* phantom = collection();
    const std::shared_ptr<PhantomListModel>& model = listModel();
    // Returning false here still lets the press select the row through clickSelect.
    if (Declarations::applyingReceivedData() || !phantom || !model || row < 0 || row >= model->rowCount())
        return false;
    // A row without a name holds no program: the click does nothing at all.
    if (model->cell(row, kNameColumn).empty())
        return true;
    switch (column) {
    case kNameColumn:
        // The return after this case is false, so the press goes on to select the row and may
        // start a drag.
        phantom->phan_PROG = row;
        break;
    case kCategoryColumn:
        // The row is selected first so that the category change acts on the clicked row.
        if (model->selectedIndex() != row)
            model->select(row);
        phantom->EXE_ChangeCategory();
        break;
    case kSendColumn: {
        if (model->selectedIndex() != row)
            model->select(row);
        const TZ_program* program = phantom->PHAN_P(row);
        // A program with no data, or a closed MIDI output, sends nothing; the row stays selected.
        if (program == nullptr || !program->Data || !MIDI_Module::OutputOpenOrSay())
            break;
        ZZZZZ::Send_Edit_Program(*program, true);
        if (updateStatus)
            updateStatus(QStringLiteral("Sent: ") + latin1(program->Name()));
        // Called after the send and the status message.
        Key_Piano_Module::Set_Silence();
        break;
    }
    default:
        break;
    }
    return false;
}

void PhantomProgListClass::DoubleClick()
{
    PhantomClass* phantom = collection();
    if (!phantom || !listModel())
        return;
    // Uses the selected row rather than the clicked point, since the first press of the double
    // click has already selected it.
    const std::int64_t row = listModel()->selectedIndex();
    if (row < 0 || row >= kProgramRows)
        return;
    TZ_program& program = phantom->working(row);
    if (!program.OK())
        return;
    // Lastrow is set before editName runs.
    Lastrow = static_cast<int>(row);
    editName(Lastrow);
}

void PhantomProgListClass::ContextClick(QPoint atInList)
{
    PhantomClass* phantom = collection();
    if (!phantom || !listModel())
        return;
    const std::int64_t selected = listModel()->selectedIndex();
    if (selected < 0 || selected >= listModel()->rowCount())
        return;
    // The screen point is the owner's window origin plus the list's position plus the click point.
    // A missing callback counts as 0. For example, left 100, x() 10 and a click at x 20 give x
    // 130.
    const int left = GetParentleft ? GetParentleft() : 0;
    const int top = GetParenttop ? GetParenttop() : 0;
    phantom->construct_PROG_Popmenu(QPoint(left + x() + atInList.x(), top + y() + atInList.y()));
}

QMimeData* PhantomProgListClass::DragRows()
{
    PhantomClass* phantom = collection();
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (!phantom || !library || !listModel())
        return nullptr;
    // The library's drag list is emptied first, so an earlier drag's programs never ride along.
    library->drag_Clear();
    for (const std::int64_t row : listModel()->selectedRows()) {
        const TZ_program* program = phantom->PHAN_P(row);
        if (program != nullptr && program->Data)
            library->drag_Add_Program(*program, false);
    }
    // If none of the selected rows holds program data, no drag starts.
    if (library->DRAG_COUNT() == 0)
        return nullptr;
    // Set here so that dropping this drag on the list itself is ignored.
    dragging = true;
    return ProgramDragData::make(QString::fromLatin1(ProgramDragData::kProgramTag));
}

QPixmap PhantomProgListClass::DragPicture(int row) const
{
    return LibraryRows::dragPixmap(row, width(), kRowHeight);
}

void PhantomProgListClass::DropObject(const QMimeData* data, bool startedInThisProcess)
{
    // A drop of the list's own drag only clears the flag.
    if (dragging) {
        dragging = false;
        return;
    }
    if (PhantomClass* phantom = collection())
        phantom->EXE_drag_ToPhantom(data, startedInThisProcess);
}

void PhantomProgListClass::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
    // Reset on every press, so a right-button press or a handled click can never start a drag.
    pressedRow_ = -1;
    // The context menu acts on the rows selected when the button went down.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int row = rowAtPoint(at);
    bool handled = false;
    HandlerGuard::run("phantom program click", [&] {
        handled = CellClick(row, columnAtPoint(at));
        if (!handled && row >= 0)
            clickSelect(row, event->modifiers());
    });
    // Only a press on a row that CellClick left unhandled can start a drag.
    if (!handled && row >= 0) {
        pressedRow_ = row;
        pressedAt_ = at;
    }
}

void PhantomProgListClass::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // For example, with a drag distance of 10, a press at (5,5) and a move to (9,9) give a
    // Manhattan length of 8, so no drag starts.
    if (pressedRow_ < 0 || (event->buttons() & Qt::LeftButton) == 0
        || (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    const int startRow = pressedRow_;
    // Cleared before the drag, so one press starts at most one drag.
    pressedRow_ = -1;
    QMimeData* data = nullptr;
    HandlerGuard::run("phantom drag", [&] { data = DragRows(); });
    if (data == nullptr)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(DragPicture(startRow));
    // QDrag::exec does not return until the drop has finished.
    drag->exec(Qt::CopyAction);
    // The drag is over wherever it ended.
    dragging = false;
}

void PhantomProgListClass::mouseReleaseEvent(QMouseEvent* event)
{
    pressedRow_ = -1;
    event->accept();
}

void PhantomProgListClass::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // A double click is ignored while received data is being applied.
    if (event->button() == Qt::LeftButton && !Declarations::applyingReceivedData())
        HandlerGuard::run("phantom program rename", [this] { DoubleClick(); });
}

void PhantomProgListClass::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // Turns the screen point into list coordinates.
    const QPoint at = mapFromGlobal(event->globalPos());
    HandlerGuard::run("phantom program menu", [&] { ContextClick(at); });
}

void PhantomProgListClass::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the program drag format is accepted; everything else is refused.
    if (event->mimeData()->hasFormat(QString::fromLatin1(ProgramDragData::kMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PhantomProgListClass::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(ProgramDragData::kMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PhantomProgListClass::dropEvent(QDropEvent* event)
{
    // Qt gives a drop a non-null source only when the drag began in this application.
    const bool ours = event->source() != nullptr;
    HandlerGuard::run("phantom drop", [&] { DropObject(event->mimeData(), ours); });
    // The proposed action is accepted whatever the drop did.
    event->acceptProposedAction();
}
