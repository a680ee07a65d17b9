/*
 * Paints the bank page's program list and takes its drags. Each row's bank and program come from
 * the owner's get_Bank and get_Prog. drawRowPicture paints that slot into the shared RPIC picture
 * with the painter for the current row height, and Make_List copies RPIC row by row into LIST from
 * TopIndex. RePaint draws LIST, the strip along the right edge and, when shown, the bar. The drag
 * handlers accept program drags of this process, and pass only bank-tagged ones on to the slot
 * exchange.
 */
#include "widgets/Zub_ProgListCont.h"

#include "model/Bank_Module.h"
#include "model/Declaration_Module.h"
#include "platform/HandlerGuard.h"
#include "widgets/ArtPalette.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ProgramListRows.h"
#include "widgets/VerticalScrollerPainting.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr QRgb kStrip = ArtPalette::opaque(ArtPalette::kMainGround);
constexpr QRgb kListFrame = ArtPalette::opaque(ArtPalette::kListLine);
constexpr QRgb kBelowRows = qRgb(0, 0, 0);

QImage newPicture(int w, int h)
{
    // Never smaller than 1 x 1, so a zero or negative size still gives a picture to paint on.
    QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The program a row names, or none for a slot outside the editor's banks or
// without a whole image.
const TZ_program* slotProgram(std::int64_t bank, std::int64_t program)
{
    // A bank or program outside the bank store gives no program.
    if (bank < 0 || program < 0 || bank >= static_cast<std::int64_t>(Declaration_Module::kBankStoreBanks)
        || program >= static_cast<std::int64_t>(Declaration_Module::kBankStoreSlots))
        return nullptr;
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    if (!slot || !slot->Data)
        return nullptr;
    return slot.get();
}

std::int64_t askRow(const std::function<std::int64_t(int)>& event, int row)
{
    // An owner without the handler gets bank 0 and program 0 for every row.
    return event ? event(row) : 0;
}

} // namespace

void Zub_ProgListCont::drawRowPicture(int row, bool selected)
{
    const QSize size(listWidth(), RowHeight);
    // RPIC is made anew only when the list width or row height changes; otherwise each row is
    // painted onto the previous row's picture.
    if (RPIC.size() != size)
        RPIC = newPicture(size.width(), size.height());
    const std::int64_t bank = askRow(get_Bank, row);
    const std::int64_t program = askRow(get_Prog, row);
    QPainter p(&RPIC);
    const TZ_program* shown = slotProgram(bank, program);
    if (!shown) {
        p.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(kBelowRows));
        return;
    }
    // The row height picks the painter: 20 for names only, 32 for names and category, and any
    // other height, 48 among them, for the expanded row.
    if (RowHeight == 20)
        ProgramListRows::ROW_DRAW_nn(*shown, selected, bank, program, p, size);
    else if (RowHeight == 32)
        ProgramListRows::ROW_DRAW_ncat(*shown, selected, bank, program, p, size);
    else
        ProgramListRows::ROW_DRAW_exp(*shown, selected, bank, program, p, size, 0);
}

QImage Zub_ProgListCont::f_drawRow(int row)
{
    if (listWidth() <= 0 || RowHeight <= 0)
        return {};
    drawRowPicture(row, false);
    // Always the unselected look, whatever Row is.
    return RPIC;
}

void Zub_ProgListCont::Make_List()
{
    const int w = listWidth();
    const int h = height();
    if (w <= 0 || h <= 0 || RowHeight <= 0) {
        LIST = QImage();
        return;
    }
    LIST = newPicture(w, h);
    QPainter p(&LIST);
    // As in the grid, this goes one row past the whole rows shown, clamped to the last row.
    const int last = std::min(Rows - 1, TopIndex + visibleRows());
    int y = 0;
    for (int i = TopIndex; i <= last; ++i) {
        drawRowPicture(i, i == Row);
        p.drawImage(0, y, RPIC);
        y += RowHeight;
    }
    if (y < h)
        p.fillRect(0, y, w, h - y, QColor::fromRgb(kBelowRows));
    // The frame is drawn after the ground so it shows along the whole edge.
    p.setPen(QColor::fromRgb(kListFrame));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
}

void Zub_ProgListCont::RePaint(QPainter& g)
{
    SetMax();
    Make_List();
    if (!LIST.isNull())
        g.drawImage(0, 0, LIST);
    // The strip is painted whether or not the bar shows, and covers the list's right-hand scroll
    // zone.
    g.fillRect(width() - kScrollZone, 0, kScrollZone, height(), QColor::fromRgb(kStrip));
    // When the rows exactly fill the list the bar stays off too.
    if (!scrollVisible)
        return;
    Make_Scroll();
    VerticalScrollerPainting::paintBar(g, width(), height(), SLD);
}

void Zub_ProgListCont::DragOver(const QMimeData* data, bool startedInThisProcess, int x, int y)
{
    // The tag counts whatever its letter case. Other program drags are still accepted by the
    // events but leave the exchange alone.
    if (ProgramDragData::tagOf(data, startedInThisProcess)
            .compare(QLatin1String(ProgramDragData::kBankTag), Qt::CaseInsensitive)
        == 0)
        Bank_Module::Exchange_SetSource_B(Index, get_Row(x, y));
}

void Zub_ProgListCont::DropObject(const QMimeData* data, bool startedInThisProcess)
{
    if (ProgramDragData::tagOf(data, startedInThisProcess)
            .compare(QLatin1String(ProgramDragData::kBankTag), Qt::CaseInsensitive)
        == 0)
        Bank_Drag_End();
}

namespace {

// Program drags of this process are taken (an owner may act on the other
// kinds); anything else, a text from another application among it, is
// refused.
template <class Event> bool isProgramDrag(Event* event)
{
    return !ProgramDragData::tagOf(event->mimeData(), event->source() != nullptr).isEmpty();
}

} // namespace

void Zub_ProgListCont::dragEnterEvent(QDragEnterEvent* event)
{
    if (isProgramDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Zub_ProgListCont::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isProgramDrag(event)) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    HandlerGuard::run(
        "program list drag over", [&] { DragOver(event->mimeData(), event->source() != nullptr, at.x(), at.y()); });
    // Accepted for every program drag, bank or not, so the drop reaches dropEvent.
    event->acceptProposedAction();
}

void Zub_ProgListCont::dropEvent(QDropEvent* event)
{
    if (!isProgramDrag(event)) {
        event->ignore();
        return;
    }
    HandlerGuard::run("program list drop", [&] { DropObject(event->mimeData(), event->source() != nullptr); });
    event->acceptProposedAction();
}
