/*
 * Draws a template window's list and hands its input to a TemplateListModel. The constructor
 * routes the model's repaint, selection and menu callbacks back through this canvas. Set_Style,
 * run by Event_Open, fills each column's look from the shared column table and the family
 * descriptor and opens the model; until then paint, press, wheel and keys do nothing. Handlers
 * call sized() first so the model's arithmetic uses the widget's current size. A paint stacks the
 * pictures from drawRow into PPP, updates the scroll maximum and then draws the bar in the right
 * strip.
 */
#include "templates/TemplateGridCont.h"

#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "sysex/Seq_Module.h"
#include "widgets/ArtPalette.h"
#include "widgets/PickerArtwork.h"
#include "widgets/VerticalScrollerPainting.h"

#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

// One column's width in px (used by the model's column hit test), its PixelFont size, and its
// caption colours for ordinary and selected rows.
struct ColumnLook {
    int width;
    int textSize;
    QRgb fore;
    QRgb foreSelected;
};

// Columns 0 to 3 of every template list; column 4's colours and every
// column's place in the row are the family's.
constexpr std::array<ColumnLook, 4> kColumns { {
    { 40, 12, 0xEFEFEF, 0xFFFFFF },
    { 140, 12, 0xEFEFEF, 0xFFFFFF },
    { 140, 11, 0x61D0DA, 0x61D0DA },
    { 20, 10, 0xF0D6B3, 0xFFFFFF },
} };
// Column 4's width and text size are the same in every family; only its colours come from the
// descriptor.
constexpr int kColumn4Width = 20;
constexpr int kColumn4TextSize = 10;

constexpr QRgb kListBack = 0x000000;
constexpr QRgb kSelectedRow = ArtPalette::kGridSelectedRow;
constexpr QRgb kGridLines = ArtPalette::kGridLines;
// A star-column caption that started with "*" (an arpeggiator that is off).
constexpr QRgb kDimmedCaption = 0x727272;
// The part of the row artwork stretched over each ordinary row.
const QRect kRowArtworkArea(0, 0, 208, 45);

// A transparent premultiplied picture, so any area a painter leaves unfilled stays see-through
// when composed.
QImage newPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

} // namespace

// family_ binds to one of the table's constexpr descriptors, which have static storage and outlive
// the widget.
TemplateGridCont::TemplateGridCont(Family family, QWidget* parent)
    : DrawnCanvas(parent)
    , family_(TemplateFamilyTable::of(family))
{
    // The length is passed explicitly because a string_view need not end in a null byte.
    setObjectName(QString::fromLatin1(family_.listName.data(), static_cast<int>(family_.listName.size())));
    // A press takes the focus itself; Tab reaches the list too.
    setFocusPolicy(Qt::TabFocus);
    // Model requests come back through this widget: a repaint request redraws it, and selection
    // and menu requests are raised to the owner through the canvas's public handlers.
    model_.repaint = [this] { reDraw(false); };
    model_.ValueChanged = [this](int row) { OwnerEvent::raise(ValueChanged, row); };
    model_.Pop_Menu = [this](int row, int column, int x, int y) { OwnerEvent::raise(Pop_Menu, row, column, x, y); };
}

// Copies the widget's size into the model before handing it out, so the scroll zone and the
// visible rows follow any resize.
TemplateListModel& TemplateGridCont::sized()
{
    model_.width = width();
    model_.height = height();
    return model_;
}

// Fills five of the six slots: columns 0 to 3 from kColumns, column 4 from the shared size and
// width plus the family's colours, and every text position from the descriptor.
void TemplateGridCont::Set_Style()
{
    std::array<int, kColumnSlots> widths {};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        widths[c] = kColumns[c].width;
        TextSizes[c] = kColumns[c].textSize;
        Color_Fore[c] = kColumns[c].fore;
        Color_ForeSel[c] = kColumns[c].foreSelected;
    }
    widths[4] = kColumn4Width;
    TextSizes[4] = kColumn4TextSize;
    Color_Fore[4] = family_.column4Fore;
    Color_ForeSel[4] = family_.column4ForeSelected;
    std::copy(family_.textLefts.begin(), family_.textLefts.end(), TextLefts.begin());
    std::copy(family_.textTops.begin(), family_.textTops.end(), TextTops.begin());
    // open sets Rows to 0, so a restyled list shows no rows until setVisible gives it the count
    // again.
    model_.open(widths);
    Color_Back = kListBack;
    Color_BackSel = kSelectedRow;
    Color_Grid = kGridLines;
}

// The count is clamped into int range first. For example, 3 templates give 3 rows and a shown
// list. A count of 0 hides the widget, and the model keeps the rows it had.
void TemplateGridCont::setVisible()
{
    const std::int64_t count = Seq_Module::collectionOf(family_.family).count;
    const bool show
        = sized().followCount(static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max())));
    DrawnCanvas::setVisible(show);
}

void TemplateGridCont::ListIndex(int index)
{
    sized().ListIndex(index);
}

void TemplateGridCont::ResetTopIndex()
{
    sized().ResetTopIndex();
}

void TemplateGridCont::Event_Open()
{
    Set_Style();
}

// The focus is taken here because the policy only admits Tab. IsContextualClick chooses between
// the owner's menu and a selection.
bool TemplateGridCont::Event_MouseDown(int x, int y)
{
    if (!model_.isOpen())
        return false;
    setFocus(Qt::MouseFocusReason);
    return sized().press(x, y, IsContextualClick());
}

void TemplateGridCont::Event_MouseDrag(int, int y)
{
    sized().drag(y);
}

// Only the pointer's x is kept, without resizing; the wheel uses it to tell whether the pointer is
// over the bar strip.
void TemplateGridCont::Event_MouseMove(int x, int)
{
    model_.move(x);
}

bool TemplateGridCont::Event_MouseWheel(int, int, int, int deltaY)
{
    return sized().wheel(deltaY);
}

// Only the first character's UTF-16 code reaches the model, which reacts just to the four arrow
// codes.
bool TemplateGridCont::Event_KeyDown(const QString& key)
{
    if (!model_.isOpen() || key.isEmpty())
        return false;
    return sized().key(key.at(0).unicode());
}

// A selected row is a solid fill; any other row stretches the 208x45 artwork over the full row. A
// row past the last one gets only this background.
QImage TemplateGridCont::drawRow(int row)
{
    const TemplateListModel& m = sized();
    const int w = m.listWidth();
    if (w <= 0 || !m.isOpen())
        return {};
    QImage picture = newPicture(w, m.RowHeight);
    QPainter p(&picture);
    const bool selected = row == m.Row;
    if (selected) {
        p.fillRect(0, 0, w, m.RowHeight, QColor::fromRgb(Color_BackSel));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, w, m.RowHeight), PickerArtwork::picture(PickerArtwork::kGridRow), kRowArtworkArea);
    }
    if (row > m.Rows - 1)
        return picture;

    // Each caption comes from GetCaption. In a star column, a leading "*" is removed and the
    // caption is drawn dimmed; a caption that is then empty draws nothing.
    for (int c = 0; c <= m.Cols && c < kColumnSlots; ++c) {
        const auto i = static_cast<std::size_t>(c);
        QString caption = GetCaption ? GetCaption(row, c) : QString();
        QRgb colour = selected ? Color_ForeSel[i] : Color_Fore[i];
        if (i < family_.starColumns.size() && family_.starColumns[i] && caption.startsWith(QLatin1Char('*'))) {
            caption.remove(0, 1);
            colour = kDimmedCaption;
        }
        if (caption.isEmpty())
            continue;
        p.setFont(PixelFont::system(TextSizes[i], selected));
        p.setPen(QColor::fromRgb(colour));
        PixelFont::drawAtBaseline(p, TextLefts[i], TextTops[i], caption);
    }
    // The grid line runs along each row's bottom pixel.
    p.setPen(QColor::fromRgb(Color_Grid));
    p.drawLine(0, m.RowHeight - 1, w, m.RowHeight - 1);
    return picture;
}

// Rows run from TopIndex to lastPaintedRow, RowHeight apart, and whatever lies below them gets
// Color_Back. For example, 3 rows in a 230-px list fill 138 px, leaving 92 px of background. A
// list with no width or height clears PPP and draws nothing.
void TemplateGridCont::PaintMe(QPainter& g)
{
    const TemplateListModel& m = model_;
    const int w = m.listWidth();
    const int h = m.height;
    if (w <= 0 || h <= 0) {
        PPP = QImage();
        return;
    }
    PPP = newPicture(w, h);
    QPainter p(&PPP);
    int y = 0;
    const int last = m.lastPaintedRow();
    for (int r = m.TopIndex; r <= last; ++r) {
        p.drawImage(0, y, drawRow(r));
        y += m.RowHeight;
    }
    if (y < h)
        p.fillRect(0, y, w, h - y, QColor::fromRgb(Color_Back));
    p.setPen(QColor::fromRgb(Color_Grid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    g.drawImage(0, 0, PPP);
}

// The bar spans the whole widget height; its thumb position comes from CalculateTop.
void TemplateGridCont::Paint_Scroll(QPainter& g)
{
    const TemplateListModel& m = model_;
    if (m.scrollVisible)
        VerticalScrollerPainting::paintBar(
            g, m.width, m.height, VerticalScrollerPainting::track(m.height, m.CalculateTop()));
}

void TemplateGridCont::Event_Paint(QPainter& g)
{
    if (!model_.isOpen())
        return;
    // PaintMe reads model_ without resizing it, so the size is synced here first.
    sized();
    PaintMe(g);
    // The bar of this paint already follows the rows it drew.
    model_.SetMax();
    Paint_Scroll(g);
}
