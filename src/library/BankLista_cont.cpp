/*
 * Builds the bank page's ten bank lists, binds each list's callbacks to one fixed bank, lays the
 * lists out side by side and handles file drags over the lists and the container. This container
 * filters each list's events, so a drag over a list reaches fileDragEvent with that list's index,
 * and a drag over the bare container reaches it with -1. Both paths end in fileDropOf, which
 * decides from the first dropped URL whether the file is a bank file for one user bank or an
 * all-banks file. List heights are refitted to whole rows of list 0 on open and on each resize.
 */
#include "library/BankLista_cont.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileType.h"
#include "base/Migration_Module.h"
#include "library/BankListRows.h"
#include "library/LibraryHooks.h"
#include "library/ProgramSelection.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "platform/HandlerGuard.h"
#include "platform/core/ErrorReport.h"
#include "platform/widgets/PixelFont.h"
#include "sysex/File_Manager.h"
#include "widgets/CategoryMenu.h"
#include "widgets/Zub_ProgListCont.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <cmath>

namespace {

// The first dropped item as a file, or none when the drag carries no URL.
std::optional<Migration_Module::FileItem> droppedItem(const QMimeData* data)
{
    // None is returned when there is no mime data, no URL list or an empty one. Only the first URL
    // counts, so a drop of several files loads at most one.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    const QUrl first = data->urls().constFirst();
    // A URL that is not local still gives an item, but with an empty path.
    return Migration_Module::FileItem(first.isLocalFile() ? first.toLocalFile() : QString());
}

// What a drop would do: the file, the File_Manager drop kind and the bank it targets. A null kind
// means the drop is refused.
struct FileDrop {
    QString path;
    const char* kind = nullptr;
    std::int64_t bank = 0;
};

// What a drop on list `list` (-1: the container) would load, or no kind.
FileDrop fileDropOf(const QMimeData* data, int list)
{
    const auto item = droppedItem(data);
    // An item that fails the path check is refused before any file type is asked.
    if (!item || !Migration_Module::Check_Path(item))
        return {};
    const QString path = Migration_Module::GetFolderPath(item);
    const FileType* bankFile = DOZ_FileTypes::TRZ_ProgramBank();
    const FileType* allBanks = DOZ_FileTypes::TRZ_AllData();
    // A bank file counts only on a user list (0..4), and only with the .qvm5_bank extension
    // (matched case-insensitively) as well as the file type's own test. Example: list 2 with
    // "a.QVM5_BANK" gives kDropOnLibrarianBank for bank 2.
    if (list >= 0 && list < BankLista_cont::kUserLists && bankFile && bankFile->accepts(path)
        && path.endsWith(QLatin1String(".qvm5_bank"), Qt::CaseInsensitive))
        return { path, File_Manager::kDropOnLibrarianBank, list };
    // Factory lists and the container (-1) fall through to here as well, so an all-banks file is
    // taken anywhere. The bank stays 0.
    if (allBanks && allBanks->accepts(path))
        return { path, File_Manager::kDropOnBankLists, 0 };
    return {};
}

} // namespace

// Each lambda captures its own bank number, so list i always addresses bank i, and a row number is
// used directly as the program number.
BankLista_cont::BankLista_cont(QWidget* parent)
    : DrawnCanvas(parent)
{
    setObjectName(QStringLiteral("BankHolder"));
    setCoversWholeArea(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(2600, 485);
    for (int i = 0; i < kLists; ++i) {
        auto* list = new Zub_ProgListCont(this);
        list->setObjectName(QStringLiteral("PBGrid%1").arg(i));
        list->Index = i;
        const std::int64_t bank = i;
        // On open the list turns on its own drop acceptance, which Qt needs before it delivers
        // drag events to the list and so to this container's filter. It also fixes the row count
        // at 99.
        list->OpenMe = [list] {
            list->setAcceptDrops(true);
            list->Rows = kRows;
            return false;
        };
        list->get_Bank = [bank](int) { return bank; };
        list->get_Prog = [](int row) { return static_cast<std::int64_t>(row); };
        list->ValueChanged = [bank](int row) { NewLibrary_Module::SelectBankProgram(bank, row, true); };
        list->Pop = [bank](int row, int, int, int) { Declaration_Module::PopCatMenu("BN", bank, row); };
        list->Pop_Menu = [bank](int row, int, int) { BankListRows::programMenu(bank, row); };
        BankListRows::ignorePressesBelowLastRow(*list);
        // With this filter installed, file drags over a list are answered in eventFilter rather
        // than by the list.
        list->installEventFilter(this);
        lists_[static_cast<std::size_t>(i)] = list;
    }
}

Zub_ProgListCont* BankLista_cont::PBGrid(int i) const
{
    // An index outside 0..9 throws rather than returning null.
    if (i < 0 || i >= kLists)
        throw MissingObjectError("bank list " + std::to_string(i));
    return lists_[static_cast<std::size_t>(i)];
}

void BankLista_cont::Event_Open()
{
    for (int i = 0; i < kLists; ++i) {
        Zub_ProgListCont* list = lists_[static_cast<std::size_t>(i)];
        list->move(list->x(), kListTop);
        list->resize(kListWidth, list->height());
        // List i sits at x = i * 240 and is 230 wide, leaving a 10-pixel gap. Example: list 5
        // starts at x 1200.
        list->move(i * kListPitch, kListTop);
    }
    // Lists 0..4 take bank files and the container all-banks files; both are
    // decided per file in the drop handlers.
    setAcceptDrops(true);
    // The fit comes after the moves, because fitHeights measures from list 0's y, which is
    // kListTop only once the lists have been placed.
    fitHeights();
}

void BankLista_cont::Event_Paint(QPainter& g)
{
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(kBackground));
    g.setFont(PixelFont::system(kHeadingSize, true));
    g.setPen(QColor::fromRgb(kHeading));
    for (int i = 0; i < kLists; ++i) {
        // Lists 0..4 read USER 1..5 and lists 5..9 read FACTORY 1..5. Each heading starts 4 pixels
        // in from its list's left edge.
        const QString heading = i < kUserLists ? QStringLiteral("USER %1").arg(i + 1)
                                               : QStringLiteral("FACTORY %1").arg(i - kUserLists + 1);
        PixelFont::drawAtBaseline(
            g, lists_[static_cast<std::size_t>(i)]->x() + kHeadingInset, kHeadingBaseline, heading);
    }
}

void BankLista_cont::resizeEvent(QResizeEvent* event)
{
    DrawnCanvas::resizeEvent(event);
    HandlerGuard::run("bank lists resize", [this] { fitHeights(); });
}

void BankLista_cont::fitHeights()
{
    const Zub_ProgListCont* first = lists_[0];
    const int rowHeight = first->RowHeight;
    // A row height of zero or less would divide by zero, so the heights are left unchanged.
    if (rowHeight <= 0)
        return;
    // Counts the whole rows that fit below list 0's top, with 4 pixels spare. Example: height 485,
    // top 20, row height 16 gives (485 - 20 - 4) / 16 = 28.8, truncated to 28, so every list
    // becomes 448 tall.
    const auto rows
        = static_cast<int>(std::trunc(static_cast<double>(height() - first->y() - 4) / static_cast<double>(rowHeight)));
    for (Zub_ProgListCont* list : lists_)
        list->resize(list->width(), std::max(0, rows * rowHeight));
}

bool BankLista_cont::acceptsDrop(const QMimeData* data, int list) const
{
    // Uses the same test as DropObject, so what the drag shows as accepted is exactly what the
    // drop loads.
    return fileDropOf(data, list).kind != nullptr;
}

void BankLista_cont::DropObject(const QMimeData* data, int list)
{
    const FileDrop drop = fileDropOf(data, list);
    if (drop.kind)
        File_Manager::Drop_File(drop.path.toStdString(), drop.kind, drop.bank);
}

bool BankLista_cont::fileDragEvent(QEvent* event, int list)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag without URLs is not a file drag. Returning false leaves it to the list, or to the
        // container's own ignore.
        if (!drag->mimeData() || !drag->mimeData()->hasUrls())
            return false;
        // The proposed action is accepted or ignored per file. Returning true keeps the event from
        // the list either way.
        if (acceptsDrop(drag->mimeData(), list))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        // The load runs under HandlerGuard, and the drop event is then accepted whatever the load
        // did.
        HandlerGuard::run("bank lists drop", [&] { DropObject(drop->mimeData(), list); });
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

bool BankLista_cont::eventFilter(QObject* watched, QEvent* event)
{
    // Only the ten lists are matched to an index. Any other watched object goes to the base
    // filter.
    for (int i = 0; i < kLists; ++i) {
        if (watched == lists_[static_cast<std::size_t>(i)])
            return fileDragEvent(event, i);
    }
    return DrawnCanvas::eventFilter(watched, event);
}

void BankLista_cont::dragEnterEvent(QDragEnterEvent* event)
{
    // The container's own drags use -1, so only an all-banks file is accepted here. A drag without
    // URLs is ignored.
    if (!fileDragEvent(event, -1))
        event->ignore();
}

void BankLista_cont::dragMoveEvent(QDragMoveEvent* event)
{
    if (!fileDragEvent(event, -1))
        event->ignore();
}

void BankLista_cont::dropEvent(QDropEvent* event)
{
    if (!fileDragEvent(event, -1))
        event->ignore();
}
