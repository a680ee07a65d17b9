/*
 * Paints the library list's rows and builds drag pictures from a Library_Class's records. textsOf
 * gathers one record's texts, and each ROW_BOX variant hands them to a ProgramListRows painter;
 * ROW_BOX picks the variant from the row height. get_DragPicture reads the library's DRAG list as
 * it stands at the call. dragPixmap does the same for the library held by NewLibrary_Module::PLIB.
 */
#include "library/LibraryRows.h"

#include "library/core/Library_Class.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/CategoryLabelText.h"
#include "widgets/PickerArtwork.h"
#include "widgets/ProgramListRows.h"

#include <QPainter>
#include <algorithm>

namespace LibraryRows {

namespace {

// Strip for a drag of several programs: 48 high, text at x 6 on baselines 15 and 31. Only the
// artwork's first 240 by 48 pixels are scaled across the strip's width.
constexpr int kStripHeight = 48;
constexpr int kArtworkWidth = 240;
constexpr int kStripTextSize = 12;
constexpr QRgb kStripText = ArtPalette::kListNumber;
constexpr int kStripX = 6;
constexpr int kFirstLine = 15;
constexpr int kSecondLine = 31;

// Record k shows as place k + 1, so record 0 reads "1". The category text stays empty unless the
// category byte indexes Cat_Label.
ProgramListRows::RowTexts textsOf(Library_Class& library, std::int64_t c, std::int64_t k)
{
    ProgramListRows::RowTexts t;
    t.place = QString::number(k + 1);
    // Names from files and the instrument are single bytes, shown as Latin-1.
    t.name = QString::fromLatin1(library.get_Name(c, k));
    const std::int64_t cat = library.get_Cat(c, k);
    // A negative byte, or one equal to or above Cat_Label's size, leaves no category, so a byte
    // without a label never reads past the table.
    if (cat >= 0 && cat < static_cast<std::int64_t>(library.Cat_Label.size()))
        t.category = categoryLabelText(library.Cat_Label[static_cast<std::size_t>(cat)]);
    t.arpeggiator = library.getPar_Arp(c, k);
    t.tempo = QString::fromLatin1(library.get_BPM(c, k));
    t.effect1 = QString::fromLatin1(library.getPar_FXA(c, k));
    t.effect2 = QString::fromLatin1(library.getPar_FXB(c, k));
    return t;
}

} // namespace

void ROW_BOX_exp(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size)
{
    ProgramListRows::drawExpanded(textsOf(library, c, k), selected, g, size, ProgramListRows::kBankListInset,
        ProgramListRows::CategoryPlace::Fixed);
}

void ROW_BOX_ncat(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size)
{
    ProgramListRows::drawNamesAndCategory(textsOf(library, c, k), selected, g, size);
}

void ROW_BOX_nn(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size)
{
    ProgramListRows::drawNamesOnly(textsOf(library, c, k), selected, g, size);
}

void ROW_BOX(
    Library_Class& library, int rowHeight, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size)
{
    // Only the two named heights choose their own painter; every other height, a mistyped one
    // included, gets names and categories.
    if (rowHeight == ProgramListRows::kExpandedHeight)
        ROW_BOX_exp(library, selected, c, k, g, size);
    else if (rowHeight == ProgramListRows::kNamesOnlyHeight)
        ROW_BOX_nn(library, selected, c, k, g, size);
    else
        ROW_BOX_ncat(library, selected, c, k, g, size);
}

QImage get_DragPicture(const Library_Class& library, int row, int width, int height)
{
    // With nothing in the drag list there is nothing to show, so the caller gets a null image.
    if (library.DRAG.empty())
        return {};
    // A single program is drawn as its own row at the full width and height given, so the height
    // picks the row style.
    if (library.DRAG.size() == 1)
        return ProgramListRows::Drag_Program(library.DRAG.front(), -1, -1, width, height);
    // The strip's height is fixed at 48, so only the width can leave it without pixels.
    if (width <= 0)
        return {};
    QImage picture(width, kStripHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QImage strip = PickerArtwork::picture(PickerArtwork::kDisplayRow);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(0, 0, width, kStripHeight), strip,
        QRect(0, 0, std::min(kArtworkWidth, strip.width()), std::min(kStripHeight, strip.height())));
    p.setFont(PixelFont::system(kStripTextSize));
    p.setPen(QColor::fromRgb(kStripText));
    // The second number treats the dragged programs as consecutive rows. A drag of 3 from row 4
    // reads "5 Name" on the first line and "... 7 Name" on the second (4 + 3).
    const auto count = static_cast<std::int64_t>(library.DRAG.size());
    PixelFont::drawAtBaseline(p, kStripX, kFirstLine,
        QString::number(row + 1) + QLatin1Char(' ') + QString::fromLatin1(library.DRAG.front().trimName()));
    PixelFont::drawAtBaseline(p, kStripX, kSecondLine,
        QStringLiteral("... ") + QString::number(row + count) + QLatin1Char(' ')
            + QString::fromLatin1(library.DRAG.back().trimName()));
    return picture;
}

QPixmap dragPixmap(int row, int width, int height)
{
    // A null library gives a null pixmap rather than a dereference.
    const Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library == nullptr)
        return {};
    return QPixmap::fromImage(get_DragPicture(*library, row, width, height));
}

} // namespace LibraryRows
