/*
 * Gives the program grid its two looks and paints it. Set_Style copies one style's column table
 * into the grid's per-column arrays and colours. drawRow paints one row from those arrays and the
 * owner's GetCaption texts. Make_LIst stacks rows from TopIndex into the LIST picture, then adds
 * the ground below them and a frame. RePaint draws LIST and, when the bar is shown, the scroll bar
 * over it.
 */
#include "widgets/ZubGridCont.h"

#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/PickerArtwork.h"
#include "widgets/VerticalScrollerPainting.h"

#include <QPainter>
#include <algorithm>

namespace {

struct ColumnLook {
    int width;
    int textSize;
    int textLeft;
    int textTop;
    QRgb fore;
    QRgb foreSelected;
};

struct StyleLook {
    int lastColumn;
    int rowHeight;
    int initialRows;
    std::vector<ColumnLook> columns;
};

// Style 0: three lines of text in a 46-px row; style 1: one line in 22 px.
const StyleLook kStyle0 { 5, 46, 100,
    {
        { 40, 12, 6, 13, 0xEFEFEF, 0xFFFFFF },
        { 140, 12, 6, 27, 0xEFEFEF, 0xFFFFFF },
        { 140, 11, 116, 41, 0x61D0DA, 0x61D0DA },
        { 20, 10, 90, 13, 0xF0D6B3, 0xFFFFFF },
        { 20, 10, 130, 13, 0x009FEC, 0x009FEC },
        { 20, 10, 170, 13, 0xE85757, 0xE85757 },
    } };
const StyleLook kStyle1 { 1, 22, 127,
    {
        { 40, 12, 4, 13, 0xEFEFEF, 0xFFFFFF },
        { 140, 12, 64, 13, 0xFFFFFF, 0xFFFFFF },
    } };

constexpr QRgb kListBack = 0x000000;
constexpr QRgb kSelectedRow = ArtPalette::kGridSelectedRow;
constexpr QRgb kGridLines = ArtPalette::kGridLines;
// The part of the row artwork stretched over each ordinary row.
const QRect kRowArtworkArea(0, 0, 208, 45);

QImage newPicture(int w, int h)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Copies as many entries as both hold, and later slots keep their values: two entries fill only
// slots 0 and 1.
void copyInto(std::array<int, ZubGridCont::kColumnSlots>& target, const std::vector<int>& entries)
{
    const std::size_t n = std::min(entries.size(), target.size());
    std::copy_n(entries.begin(), n, target.begin());
}

} // namespace

void ZubGridCont::Set_Style(int style)
{
    Style = style;
    // Style is stored even for a style with no table; such a grid keeps its former Cols, Rows and
    // RowHeight.
    const StyleLook* look = style == 0 ? &kStyle0 : style == 1 ? &kStyle1 : nullptr;
    if (!look)
        return;
    Cols = look->lastColumn;
    Rows = look->initialRows;
    RowHeight = look->rowHeight;

    // Cols is set first because setWidths stops at it; the table then has Cols + 1 entries, six
    // for style 0 and two for style 1.
    std::vector<int> table(static_cast<std::size_t>(Cols + 1));
    // Reuses one table for every field and returns a copy of it, so each setter gets that field's
    // values column by column.
    const auto fill = [&](int ColumnLook::*field) {
        for (std::size_t c = 0; c < table.size(); ++c)
            table[c] = look->columns[c].*field;
        return table;
    };
    setWidths(fill(&ColumnLook::width));
    setTextSizes(fill(&ColumnLook::textSize));
    setTextLefts(fill(&ColumnLook::textLeft));
    setTextTops(fill(&ColumnLook::textTop));
    for (int c = 0; c <= Cols; ++c) {
        const ColumnLook& column = look->columns[static_cast<std::size_t>(c)];
        setColors_Columns(c, column.fore, column.foreSelected);
    }
    SetColors_Back(kListBack, kSelectedRow, kGridLines);
}

void ZubGridCont::setWidths(const std::vector<int>& widths)
{
    // Writes only columns up to Cols, so a call made while Cols is still 0 changes column 0 alone.
    for (int c = 0; c <= Cols && c < kColumnSlots && c < static_cast<int>(widths.size()); ++c)
        ColWidth[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c)];
}

void ZubGridCont::setTextSizes(const std::vector<int>& sizes)
{
    copyInto(TextSizes, sizes);
}

void ZubGridCont::setTextLefts(const std::vector<int>& lefts)
{
    copyInto(TextLefts, lefts);
}

void ZubGridCont::setTextTops(const std::vector<int>& tops)
{
    copyInto(TextTops, tops);
}

void ZubGridCont::setColors_Columns(int column, QRgb normal, QRgb selected)
{
    // Columns outside the six slots are ignored.
    if (column < 0 || column >= kColumnSlots)
        return;
    Color_Fore[static_cast<std::size_t>(column)] = normal;
    Color_ForeSel[static_cast<std::size_t>(column)] = selected;
}

void ZubGridCont::SetColors_Back(QRgb, QRgb selected, QRgb grid)
{
    Color_BackSel = selected;
    Color_Grid = grid;
}

QImage ZubGridCont::drawRow(int row)
{
    const int w = listWidth();
    // Without a width or a row height the picture is null, and Make_LIst then draws nothing for
    // the row.
    if (w <= 0 || !hasRowHeight())
        return {};
    QImage picture = newPicture(w, RowHeight);
    QPainter p(&picture);
    const bool selected = row == Row;
    if (selected) {
        p.fillRect(0, 0, w, RowHeight, QColor::fromRgb(Color_BackSel));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Stretches the 208 x 45 area of the row artwork over the whole row.
        p.drawImage(QRect(0, 0, w, RowHeight), PickerArtwork::picture(PickerArtwork::kGridRow), kRowArtworkArea);
    }
    // A row past the list gets the ground only, with no texts and no grid line.
    if (row > Rows - 1)
        return picture;

    for (int c = 0; c <= Cols && c < kColumnSlots; ++c) {
        const auto i = static_cast<std::size_t>(c);
        p.setFont(PixelFont::system(TextSizes[i], selected));
        p.setPen(QColor::fromRgb(selected ? Color_ForeSel[i] : Color_Fore[i]));
        const QString text = GetCaption ? GetCaption(row, c) : QString();
        // TextTops are baselines, so a style-0 row puts its three lines at 13, 27 and 41 px.
        PixelFont::drawAtBaseline(p, TextLefts[i], TextTops[i], text);
    }
    p.setPen(QColor::fromRgb(Color_Grid));
    p.drawLine(0, RowHeight - 1, w, RowHeight - 1);
    return picture;
}

QImage ZubGridCont::f_drawRow(int row)
{
    return drawRow(row);
}

void ZubGridCont::Make_LIst()
{
    const int w = listWidth();
    const int h = height();
    if (w <= 0 || h <= 0) {
        LIST = QImage();
        return;
    }
    LIST = newPicture(w, h);
    QPainter p(&LIST);
    if (!hasRowHeight()) {
        // No geometry to lay rows out with: the ground only.
        p.fillRect(0, 0, w, h, QColor::fromRgb(Color_Back));
        return;
    }
    if (Style != 0 && Style != 1)
        return;

    // Goes one row past the whole rows shown, so a partly visible row at the bottom is painted
    // too. With TopIndex 10 and three whole rows, rows 10 to 13 are drawn at y 0, 46, 92 and 138
    // in style 0, clamped to the last row.
    const int last = std::min(Rows - 1, TopIndex + visibleRows());
    int y = 0;
    for (int r = TopIndex; r <= last; ++r) {
        p.drawImage(0, y, drawRow(r));
        y += RowHeight;
    }
    const int e = y;
    const auto fillBelow = [&] {
        if (e < h)
            p.fillRect(0, e, w, h - e, QColor::fromRgb(Color_Back));
    };
    const auto frame = [&] {
        p.setPen(QColor::fromRgb(Color_Grid));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
    };
    // Style 0 fills the ground before framing, so its frame stays whole. Style 1 frames first, so
    // the ground below the last row covers the frame's bottom edge and the sides beside it.
    if (Style == 0) {
        fillBelow();
        frame();
    } else {
        frame();
        fillBelow();
    }
}

void ZubGridCont::RePaint(QPainter& g)
{
    // SetMax runs only when there is a row height; a grid without one shows no bar either.
    if (hasRowHeight())
        SetMax();
    Make_LIst();
    if (!LIST.isNull())
        g.drawImage(0, 0, LIST);
    if (!hasRowHeight() || !scrollVisible)
        return;
    Make_Scroll();
    VerticalScrollerPainting::paintBar(g, width(), height(), SLD);
}
