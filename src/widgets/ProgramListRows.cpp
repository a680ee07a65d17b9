/*
 * Paints program rows in three heights and builds the drag picture of one row. Each program
 * painter first gathers every text into a RowTexts through textsOf, then hands it to the matching
 * draw function. The draw functions share background, names and bottomLine, and wrap their work in
 * save/restore. Drag_Program picks the painter from the picture's height.
 */
#include "widgets/ProgramListRows.h"

#include "model/CategoryNames.h"
#include "model/ProgramImageLayout.h"
#include "model/ProgramPlaceTexts.h"
#include "model/TZ_program.h"
#include "model/ValueTexts.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/CategoryLabelText.h"
#include "widgets/PickerArtwork.h"

#include <QPainter>
#include <algorithm>

namespace ProgramListRows {

namespace {

// Offsets of the two effect bytes in the program image; they are read with at(), so an image too
// short for them throws std::out_of_range instead of being read past its end.
constexpr std::size_t kEffect1Byte = 44;
constexpr std::size_t kEffect2Byte = 45;

constexpr QRgb kSelectedFill = ArtPalette::kListSelection;
constexpr QRgb kBottomLine = ArtPalette::kListLine;
constexpr QRgb kPlace = ArtPalette::kListNumber;
constexpr QRgb kPlaceSelected = ArtPalette::kListNumberSelected;
constexpr QRgb kName = ArtPalette::kLightText;
constexpr QRgb kNameSelected = ArtPalette::kListNameSelected;
constexpr QRgb kCategory = 0x8BB5E2;
constexpr QRgb kArpeggiator = 0xE18324;
constexpr QRgb kTempo = 0x51C7FF;
constexpr QRgb kTempoSelected = 0xC4ECFF;
constexpr QRgb kEffect = 0x9B0000;
constexpr QRgb kEffectSelected = 0xFF0000;

constexpr int kLineSize = 12;
constexpr int kCategorySize = 11;
constexpr int kCategorySizeSelected = 12;
constexpr int kTagSize = 10;

constexpr int kPlaceX = 6;
constexpr int kNameX = 60;
constexpr int kFirstBaseline = 15;
constexpr int kSmallBaseline = 13;
constexpr int kCategoryX = 90;
constexpr int kCategoryBaseline = 30;
constexpr int kNarrowRow = 350; // below this width the category keeps to the right edge
constexpr int kCategoryRightMargin = 6;
constexpr int kTagBaseline = 42;
// Tag offsets count leftwards from w - inset, so at any width the tag line runs effect 2, effect
// 1, ARP, tempo from left to right.
constexpr int kEffect2FromRight = 154;
constexpr int kEffect1FromRight = 126;
constexpr int kArpeggiatorFromRight = 94;
constexpr int kTempoFromRight = 50;
constexpr int kNcatCategoryX = 100;
constexpr int kNcatCategoryBaseline = 28;
constexpr int kArtworkWidth = 240; // the part of the display strip the rows use

// Bank and program only format the place text; every other field comes from the program and its
// image.
RowTexts textsOf(const TZ_program& program, std::int64_t bank, std::int64_t prog)
{
    const std::vector<std::uint8_t>& image = program.image();
    RowTexts t;
    t.place = QString::fromStdString(Vozavor_DI1_Module::FormatPrg(bank, prog));
    // Names from files and the instrument are single bytes, shown as Latin-1.
    t.name = QString::fromLatin1(program.Name());
    // A category byte above the named categories reads as category 0; a
    // painter does not rewrite it.
    std::int64_t cat = image.at(ProgramImageLayout::kCategoryByte);
    if (cat > ProgramImageLayout::kHighestCategory)
        cat = 0;
    t.category = categoryLabelText(CategoryNames::Labels.at(static_cast<std::size_t>(cat)));
    t.arpeggiator = program.Arp_ON();
    t.tempo = QString::fromStdString(program.is_BPM());
    t.effect1 = QString::fromStdString(Vozavor_DI1_Module::ValDes_small_FX1(image.at(kEffect1Byte)));
    t.effect2 = QString::fromStdString(Vozavor_DI1_Module::ValDes_small_FX2(image.at(kEffect2Byte)));
    return t;
}

// Sets font and pen on every call, so each text can differ in size and colour; the last settings
// stay on the painter until the caller's restore.
void text(QPainter& p, int x, int baseline, int pixelSize, QRgb colour, const QString& s)
{
    p.setFont(PixelFont::system(pixelSize));
    p.setPen(QColor::fromRgb(colour));
    PixelFont::drawAtBaseline(p, x, baseline, s);
}

void background(QPainter& p, bool selected, const QSize& size, const char* artwork)
{
    const int w = size.width();
    const int h = size.height();
    // A selected row is one flat fill, and the artwork strip is not loaded.
    if (selected) {
        p.fillRect(0, 0, w, h, QColor::fromRgb(kSelectedFill));
        return;
    }
    const QImage strip = PickerArtwork::picture(artwork);
    // A row taller than the strip stretches all of it rather than leaving its
    // lower part unpainted.
    const QRect source(0, 0, std::min(kArtworkWidth, strip.width()), std::min(h, strip.height()));
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The source part is scaled to the whole row. For example, a 300 x 40 strip under a 500 x 48
    // row gives a 240 x 40 source drawn over 500 x 48.
    p.drawImage(QRect(0, 0, w, h), strip, source);
}

void bottomLine(QPainter& p, const QSize& size)
{
    p.setPen(QColor::fromRgb(kBottomLine));
    // The line sits at height - 1, the last pixel row inside the surface.
    p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
}

// Place and name on the first line.
void names(QPainter& p, const RowTexts& t, bool selected, int baseline)
{
    text(p, kPlaceX, baseline, kLineSize, selected ? kPlaceSelected : kPlace, t.place);
    text(p, kNameX, baseline, kLineSize, selected ? kNameSelected : kName, t.name);
}

} // namespace

void drawExpanded(const RowTexts& t, bool selected, QPainter& painter, QSize size, int inset, CategoryPlace place)
{
    painter.save();
    const int w = size.width();
    background(painter, selected, size, PickerArtwork::kDisplayRow);
    names(painter, t, selected, kFirstBaseline);

    const int categorySize = selected ? kCategorySizeSelected : kCategorySize;
    // Right-aligns only below kNarrowRow. With w 300 and a category 80 px wide, the text starts at
    // 300 - 80 - 6 = 214; at w 400, or with Fixed, it starts at 90.
    const int categoryX = place == CategoryPlace::FitToWidth && w < kNarrowRow
        ? w - PixelFont::textWidth(PixelFont::system(categorySize), t.category) - kCategoryRightMargin
        : kCategoryX;
    text(painter, categoryX, kCategoryBaseline, categorySize, kCategory, t.category);

    // inset moves only the four tags; the names and category ignore it.
    const int right = w - inset;
    // ARP is the only tag drawn conditionally; the tempo and both effects are drawn even when
    // their texts are empty.
    if (t.arpeggiator)
        text(painter, right - kArpeggiatorFromRight, kTagBaseline, kTagSize, kArpeggiator, QStringLiteral("ARP"));
    text(painter, right - kTempoFromRight, kTagBaseline, kTagSize, selected ? kTempoSelected : kTempo, t.tempo);
    const QRgb effect = selected ? kEffectSelected : kEffect;
    text(painter, right - kEffect1FromRight, kTagBaseline, kTagSize, effect, t.effect1);
    text(painter, right - kEffect2FromRight, kTagBaseline, kTagSize, effect, t.effect2);
    bottomLine(painter, size);
    painter.restore();
}

void drawNamesAndCategory(const RowTexts& t, bool selected, QPainter& painter, QSize size)
{
    painter.save();
    background(painter, selected, size, PickerArtwork::kDisplayRow);
    names(painter, t, selected, kFirstBaseline);
    text(painter, kNcatCategoryX, kNcatCategoryBaseline, selected ? kCategorySizeSelected : kCategorySize, kCategory,
        t.category);
    bottomLine(painter, size);
    painter.restore();
}

void drawNamesOnly(const RowTexts& t, bool selected, QPainter& painter, QSize size)
{
    painter.save();
    background(painter, selected, size, PickerArtwork::kDisplayRowSmall);
    names(painter, t, selected, kSmallBaseline);
    bottomLine(painter, size);
    painter.restore();
}

void ROW_DRAW_exp(const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter,
    QSize size, int inset)
{
    // Program rows always use FitToWidth; Fixed is reachable only by calling drawExpanded
    // directly.
    drawExpanded(textsOf(program, bank, prog), selected, painter, size, inset, CategoryPlace::FitToWidth);
}

void ROW_DRAW_ncat(
    const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter, QSize size)
{
    drawNamesAndCategory(textsOf(program, bank, prog), selected, painter, size);
}

void ROW_DRAW_nn(
    const TZ_program& program, bool selected, std::int64_t bank, std::int64_t prog, QPainter& painter, QSize size)
{
    drawNamesOnly(textsOf(program, bank, prog), selected, painter, size);
}

QImage Drag_Program(const TZ_program& program, std::int64_t bank, std::int64_t prog, int width, int height)
{
    // A zero or negative size returns before any image or painter is created.
    if (width <= 0 || height <= 0)
        return {};
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // The new image's pixels start undefined, so it is cleared first.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QSize size(width, height);
    // Height alone picks the view: exactly 20 gives names only, exactly 32 names and category, and
    // any other height, such as 40, the expanded row with inset 0. The row is always unselected.
    if (height == kNamesOnlyHeight)
        ROW_DRAW_nn(program, false, bank, prog, p, size);
    else if (height == kNamesAndCategoryHeight)
        ROW_DRAW_ncat(program, false, bank, prog, p, size);
    else
        ROW_DRAW_exp(program, false, bank, prog, p, size, 0);
    return picture;
}

} // namespace ProgramListRows
