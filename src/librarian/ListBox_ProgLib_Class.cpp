/*
 * Implements the library list. A delegate paints each row from the current category's library
 * record; the list items carry no text, only their count. Selection changes and send-button
 * presses lead to audition, which sends a record to the edit buffer when MIDI output is open. The
 * height follows the row count until the parent's content height caps it. The library is fetched
 * through NewLibrary_Module::PLIB on each use and may be absent, in which case most methods do
 * nothing.
 */
#include "librarian/ListBox_ProgLib_Class.h"

#include "library/LibraryRows.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "midi/MidiSends.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "model/InstrumentNumbers.h"
#include "platform/HandlerGuard.h"
#include "sysex/ZZZZZ.h"
#include "transfer/RenameDialog.h"
#include "undo/SendPictureArtwork.h"
#include "widgets/ProgramDragData.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr const char* kLibraryFileExtension = ".qvm5_lib";

// Rows of exactly this height use the fixed button position and hit box below; other heights place
// them relative to the list's width.
constexpr int kExpandedHeight = 48;
// The send button of the expanded row, and its hit area (strict bounds).
constexpr QPoint kExpandedSendAt { 240, 8 };
constexpr double kExpandedHitLeft = 240;
constexpr double kExpandedHitRight = 283;
constexpr double kExpandedHitTop = 7;
constexpr double kExpandedHitBottom = 23;
// In the smaller rows the button stands this far in from the list's right
// edge, centred on the row.
constexpr int kSendFromRight = 80;
// The hit box runs from width−80 to width−37, 43 px wide like the expanded box 240..283.
constexpr int kHitFromRight = 37;
constexpr int kSendHeight = 15;

Library_Class* library()
{
    return NewLibrary_Module::PLIB.get();
}

std::int64_t currentCat()
{
    const Library_Class* lib = library();
    // Category 0 when no library exists.
    return lib ? lib->Current_Cat : 0;
}

// A record's row in the style of the list's row height, and the send button
// unless the list auditions by selection.
class RecordRowPainter : public QStyledItemDelegate {
public:
    explicit RecordRowPainter(ListBox_ProgLib_Class& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect area = option.rect;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        Library_Class* lib = library();
        if (lib == nullptr) {
            painter->fillRect(area, Qt::black);
            return;
        }
        painter->save();
        painter->translate(area.topLeft());
        LibraryRows::ROW_BOX(
            *lib, list_.defaultRowHeight(), selected, lib->Current_Cat, index.row(), *painter, area.size());
        // The button is drawn unless isAUTO is set and answers true; a 20-px row in a 300-px list
        // puts it at (220, 2).
        if (!list_.isAUTO || !list_.isAUTO()) {
            const int h = area.height();
            const QPoint at = h == kExpandedHeight ? kExpandedSendAt
                                                   : QPoint(list_.width() - kSendFromRight, (h - kSendHeight) / 2);
            painter->drawImage(at, SendPictureArtwork::picture());
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Width 0 lets the view size the row's width; the height follows the list, so
        // setDefaultRowHeight takes effect on relayout.
        return { 0, list_.defaultRowHeight() };
    }

private:
    ListBox_ProgLib_Class& list_;
};

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : LibrarianList(
        parent, ProgramDragData::kLibraryTag, ProgramDragData::DropTarget::LibraryList, kLibraryFileExtension)
{
    setItemDelegate(new RecordRowPainter(*this));
    // No scroll bar until setHeight finds the rows taller than the cap.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        HandlerGuard::run("library list selection", [this] {
            const int row = ListIndex();
            // No audition while received data is being applied, or with no selection or an empty
            // list.
            if (!Declarations::applyingReceivedData() && row >= 0 && count() > 0)
                Change_LibSelection(row);
        });
    });
}

void ListBox_ProgLib_Class::fun_DisplayCat(std::int64_t c)
{
    Library_Class* lib = library();
    if (lib == nullptr)
        return;
    // Current_Cat is set before the rows are rebuilt, so the delegate paints the new category's
    // records.
    lib->Current_Cat = c;
    clear();
    const std::int64_t rows = lib->getCatSize(c);
    // The rows carry no text: every row is painted from its record.
    addItems(QStringList(static_cast<qsizetype>(rows), QString()));
    setVisible(rows > 0);
    setHeight();
}

void ListBox_ProgLib_Class::setHeight()
{
    // Ten rows of 20 px need 204; with a parent height of 300 and y 100 the cap is 180, so the
    // list becomes 180 high and scrolls.
    const int rows = count() * rowHeight_ + kFrameAllowance;
    const int parentHeight = getParentHeight ? getParentHeight() : 0;
    const int cap = parentHeight - y() - kBottomMargin;
    // Without a parent height there is no cap; max with 0 keeps a negative cap from giving a
    // negative height.
    const bool capped = parentHeight > 0 && rows >= cap;
    setVerticalScrollBarPolicy(capped ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    resize(width(), std::max(capped ? cap : rows, 0));
}

QString ListBox_ProgLib_Class::fun_getCatSizeString(std::int64_t c)
{
    const Library_Class* lib = library();
    const std::int64_t n = lib ? lib->getCatSize(c) : 0;
    return n == 0 ? QStringLiteral("-") : QStringLiteral("(%1)").arg(n);
}

bool ListBox_ProgLib_Class::Assert() const
{
    return count() > 0 && ListIndex() >= 0;
}

bool ListBox_ProgLib_Class::notAsserted(int row) const
{
    return row < 0 || count() == 0 || row >= count();
}

void ListBox_ProgLib_Class::audition(int row)
{
    const Library_Class* lib = library();
    if (lib == nullptr || notAsserted(row))
        return;
    TZ_program program;
    program.SetData(lib->getItem(row, lib->Current_Cat));
    // An invalid record is never sent; OutputOpenOrSay is asked only once the record checks out,
    // so it reports a closed output only for a sendable row.
    if (!program.OK() || !MIDI_Module::OutputOpenOrSay())
        return;
    Declarations::ReceivedDataGuard sending;
    ZZZZZ::Send_Edit_Program(program, Declaration_Module::LIVEEDIT);
}

void ListBox_ProgLib_Class::Change_LibSelection(int row)
{
    // Following the choice of a row, an audition nothing can hear is left
    // out quietly; asked for by itself, it says why nothing sounds.
    if (autoAudition() && MIDI_Module::OutputOpen())
        audition(row);
}

void ListBox_ProgLib_Class::send_LibSelection(int row)
{
    if (!autoAudition())
        audition(row);
}

void ListBox_ProgLib_Class::SEND(int row)
{
    Library_Class* lib = library();
    if (lib == nullptr || notAsserted(row) || !MIDI_Module::OutputOpenOrSay())
        return;
    lib->SEND_Item(row, lib->Current_Cat);
}

bool ListBox_ProgLib_Class::sendButtonHit(double x, double y) const
{
    if (rowHeight_ == kExpandedHeight)
        return kExpandedHitLeft < x && x < kExpandedHitRight && kExpandedHitTop < y && y < kExpandedHitBottom;
    const double left = width() - kSendFromRight;
    const double right = width() - kHitFromRight;
    // A 20-px row in a 300-px list: x strictly between 220 and 263, y between 2.5 and 17.5.
    const double top = (rowHeight_ - kSendHeight) / 2.0;
    return left < x && x < right && top < y && y < top + kSendHeight;
}

bool ListBox_ProgLib_Class::Event_CellClick(int row, int x, int y)
{
    // A press off the button returns false, so the base list handles selection and dragging.
    if (notAsserted(row) || !sendButtonHit(x, y))
        return false;
    // Selecting auditions the row when "Auto Audition" is on; the send below
    // then does nothing.
    if (ListIndex() != row)
        setListIndex(row);
    // When the row was already the lowest selected one, the selection, possibly of several rows,
    // is kept as it is.
    send_LibSelection(ListIndex());
    return true;
}

void ListBox_ProgLib_Class::RenameItem()
{
    if (Assert())
        renwin().Set_RenameLib(currentCat(), ListIndex(), "LL");
}

void ListBox_ProgLib_Class::announce()
{
    // Without a ChangeCategory handler, the change goes unannounced.
    if (ChangeCategory)
        ChangeCategory();
}
