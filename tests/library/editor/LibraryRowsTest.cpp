// The library list's rows and the drag picture, drawn offscreen and compared
// with rows painted straight from the table of what each shows.
#include "library/LibraryRows.h"
#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/PickerArtwork.h"
#include "widgets/ProgramListRows.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using Image = TZ_program::Image;

// The solid fill of a selected row, which replaces the strip artwork.
constexpr QRgb kSelectedFill = 0x0078D7;
// The colour of the line on each row's last pixel row.
constexpr QRgb kBottomLine = 0x8F8F8F;
// Image offsets where the tests write the two effect types; ProgramImageLayout names no constants
// for them.
constexpr std::size_t kEffect1Byte = 44;
constexpr std::size_t kEffect2Byte = 45;

// One text of a reference row: its left x, its baseline y, the pixel font size, its colour and the
// string.
struct Text {
    int x;
    int baseline;
    int size;
    QRgb colour;
    QString text;
};

// Builds a zero-filled image with the padded name, arpeggiator flag, tempo and both effect types.
// The values are cast to uint8_t, so a tempo above 255 would wrap.
Image record(const std::string& name, bool arpeggiator = false, int tempo = 120, int effect1 = 0, int effect2 = 0)
{
    Image image(ProgramImageLayout::kImageSize, 0);
    std::string padded = name;
    padded.resize(ProgramImageLayout::kNameLength, ' ');
    std::copy(padded.begin(), padded.end(), image.begin() + ProgramImageLayout::kNameOffset);
    image[ProgramImageLayout::kArpeggiatorOnByte] = arpeggiator ? 1 : 0;
    image[ProgramImageLayout::kTempoByte] = static_cast<std::uint8_t>(tempo);
    image[kEffect1Byte] = static_cast<std::uint8_t>(effect1);
    image[kEffect2Byte] = static_cast<std::uint8_t>(effect2);
    return image;
}

QImage blank(QSize size)
{
    // Drawn rows and reference rows both start from this transparent canvas, so pixels that
    // neither touches compare equal.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Paints what a row should look like. A selected row is a solid fill. Otherwise the strip's left
// 240 columns, at the row's height, are smoothly scaled across the full width; for a 300-wide row
// those 240 columns are stretched to 300. Texts are drawn next, then an optional bottom line
// across the last pixel row.
QImage reference(QSize size, bool selected, const char* strip, const std::vector<Text>& texts, bool line = true)
{
    QImage image = blank(size);
    QPainter p(&image);
    if (selected) {
        p.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(kSelectedFill));
    } else {
        const QImage picture = PickerArtwork::picture(strip);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(QPoint(0, 0), size), picture, QRect(0, 0, 240, size.height()));
    }
    for (const Text& t : texts) {
        p.setFont(PixelFont::system(t.size));
        p.setPen(QColor::fromRgb(t.colour));
        PixelFont::drawAtBaseline(p, t.x, t.baseline, t.text);
    }
    if (line) {
        p.setPen(QColor::fromRgb(kBottomLine));
        p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
    }
    return image;
}

using RowPainter = void (*)(Library_Class&, bool, std::int64_t, std::int64_t, QPainter&, QSize);

// Runs a row painter on a fresh blank canvas, so its output can be compared with a reference pixel
// by pixel.
QImage row(Library_Class& library, RowPainter paint, bool selected, std::int64_t c, std::int64_t k, QSize size)
{
    QImage image = blank(size);
    QPainter p(&image);
    paint(library, selected, c, k, p, size);
    return image;
}

// The first pixel where two pictures differ, or "" when they are the same.
std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    // Scans row by row, so the reported pixel is the top-most difference, and the left-most within
    // that row.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return '(' + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "";
}

// kNameLength is 20 here, as this string shows: 11 characters plus 9 blanks.
const QString kPadded = QStringLiteral("Arp Cascade         "); // the name with its 9 trailing blanks

} // namespace

TEST(LibraryRows, ExpandedRowsShowTheRecordsTagsAtTheirPlaces)
{
    Library_Class library;
    // The two fillers put the records under test at indices 2 and 3 of category 24. Rows show
    // index + 1, so their numbers are "3" and "4".
    Image filler = record("Filler");
    library.AddItem(filler, 24);
    library.AddItem(filler, 24);
    // Effect 1 type 1 reads "bbd", effect 2 type 3 "PH2".
    Image arp = record("Arp Cascade", true, 128, 1, 3);
    library.AddItem(arp, 24);
    Image plain = record("Arp Cascade", false, 128, 1, 3);
    library.AddItem(plain, 24);

    // 48 is the height at which ROW_BOX picks the expanded painter, as the later height test
    // checks.
    const QSize size(300, 48);
    const struct {
        std::int64_t k;
        bool selected;
        std::vector<Text> texts;
        const char* what;
    } cases[] = {
        { 2, true,
            { { 6, 15, 12, 0xF0C646, "3" }, { 60, 15, 12, 0xFFFFFE, kPadded }, { 90, 30, 12, 0x8BB5E2, "Pads" },
                { 182, 42, 10, 0xE18324, "ARP" }, { 226, 42, 10, 0xC4ECFF, "BPM 128" },
                { 150, 42, 10, 0xFF0000, "bbd" }, { 122, 42, 10, 0xFF0000, "PH2" } },
            "selected, arpeggiator on" },
        { 2, false,
            { { 6, 15, 12, 0xECB613, "3" }, { 60, 15, 12, 0xF4F4F4, kPadded }, { 90, 30, 11, 0x8BB5E2, "Pads" },
                { 182, 42, 10, 0xE18324, "ARP" }, { 226, 42, 10, 0x51C7FF, "BPM 128" },
                { 150, 42, 10, 0x9B0000, "bbd" }, { 122, 42, 10, 0x9B0000, "PH2" } },
            "unselected on the display strip, category at 11 px" },
        { 3, false,
            { { 6, 15, 12, 0xECB613, "4" }, { 60, 15, 12, 0xF4F4F4, kPadded }, { 90, 30, 11, 0x8BB5E2, "Pads" },
                { 226, 42, 10, 0x51C7FF, "BPM 128" }, { 150, 42, 10, 0x9B0000, "bbd" },
                { 122, 42, 10, 0x9B0000, "PH2" } },
            "arpeggiator off: no ARP" },
    };
    for (const auto& c : cases) {
        // Category 24 is drawn as "Pads". The selected case draws it at 12 px and unselected rows
        // at 11 px, with brighter number, name and tag colours when selected.
        const QImage drawn = row(library, &LibraryRows::ROW_BOX_exp, c.selected, 24, c.k, size);
        EXPECT_EQ(firstDifference(drawn, reference(size, c.selected, PickerArtwork::kDisplayRow, c.texts)), "")
            << c.what;
    }
    // The bank rows of the same width keep their category to the right; the
    // library's stays at x 90.
    EXPECT_NE(firstDifference(row(library, &LibraryRows::ROW_BOX_exp, false, 24, 2, size),
                  reference(size, false, PickerArtwork::kDisplayRow, cases[1].texts, false)),
        "");
}

TEST(LibraryRows, SmallerRowsAndCategoriesWithoutAName)
{
    Library_Class library;
    Image keys = record("Dusty Keys");
    library.AddItem(keys, 1);
    // Category 27 is kept but has no name: its rows show none.
    library.AddItem(keys, 27);
    // The padded name that get_Name gives for "Dusty Keys", as the rows draw it.
    const QString name = QStringLiteral("Dusty Keys          ");

    const struct {
        RowPainter paint;
        int height;
        std::int64_t c;
        bool selected;
        const char* strip;
        std::vector<Text> texts;
        const char* what;
    } cases[] = {
        { &LibraryRows::ROW_BOX_nn, 20, 1, false, PickerArtwork::kDisplayRowSmall,
            { { 6, 13, 12, 0xECB613, "1" }, { 60, 13, 12, 0xF4F4F4, name } }, "names only" },
        { &LibraryRows::ROW_BOX_nn, 20, 1, true, PickerArtwork::kDisplayRowSmall,
            { { 6, 13, 12, 0xF0C646, "1" }, { 60, 13, 12, 0xFFFFFE, name } }, "names only, selected" },
        { &LibraryRows::ROW_BOX_ncat, 32, 1, false, PickerArtwork::kDisplayRow,
            { { 6, 15, 12, 0xECB613, "1" }, { 60, 15, 12, 0xF4F4F4, name }, { 100, 28, 11, 0x8BB5E2, "Keys" } },
            "names and categories" },
        { &LibraryRows::ROW_BOX_ncat, 32, 1, true, PickerArtwork::kDisplayRow,
            { { 6, 15, 12, 0xF0C646, "1" }, { 60, 15, 12, 0xFFFFFE, name }, { 100, 28, 12, 0x8BB5E2, "Keys" } },
            "names and categories, selected" },
        { &LibraryRows::ROW_BOX_ncat, 32, 27, false, PickerArtwork::kDisplayRow,
            { { 6, 15, 12, 0xECB613, "1" }, { 60, 15, 12, 0xF4F4F4, name } }, "a category without a name" },
    };
    for (const auto& c : cases) {
        // Each painter is checked at the height it is chosen for: 20 for names only, 32 for names
        // and categories.
        const QSize size(260, c.height);
        const QImage drawn = row(library, c.paint, c.selected, c.c, 0, size);
        EXPECT_EQ(firstDifference(drawn, reference(size, c.selected, c.strip, c.texts)), "") << c.what;
        // Every painter ends with the opaque bottom-line colour on its last pixel row, checked
        // here at mid-width.
        EXPECT_EQ(drawn.pixel(130, c.height - 1), 0xFF000000u | kBottomLine) << c.what;
    }
    // The list picks the painter by its row height.
    for (int height : { 20, 32, 48, 40 }) {
        const QSize size(260, height);
        QImage byHeight = blank(size);
        {
            QPainter p(&byHeight);
            LibraryRows::ROW_BOX(library, height, false, 1, 0, p, size);
        }
        const RowPainter expected = height == 48 ? &LibraryRows::ROW_BOX_exp
            : height == 20                       ? &LibraryRows::ROW_BOX_nn
                                                 : &LibraryRows::ROW_BOX_ncat;
        EXPECT_EQ(firstDifference(byHeight, row(library, expected, false, 1, 0, size)), "") << height;
    }
}

TEST(LibraryRows, DragPictureIsTheRowOrAStripNamingFirstAndLast)
{
    Library_Class library;
    // An empty drag list gives a null image rather than a blank picture.
    EXPECT_TRUE(LibraryRows::get_DragPicture(library, 0, 230, 48).isNull());

    // Leading and trailing blanks show that the strip trims names, as in "11 First One".
    const std::vector<std::string> names = { "  First One  ", "Second", "Third", "Last Of Four  " };
    std::vector<TZ_program> programs;
    for (const std::string& n : names) {
        TZ_program p;
        p.SetData(record(n, true, 100, 1, 1));
        programs.push_back(p);
    }

    // One program: its own unselected row with no place, in the style of
    // the list's row height.
    library.drag_Add_Program(programs[1], true);
    for (int height : { 20, 32, 48 }) {
        const QImage one = LibraryRows::get_DragPicture(library, 7, 230, height);
        // The row number passed in does not appear in a single-program picture: it matches
        // Drag_Program with no place (-1, -1), at the width and height given.
        EXPECT_EQ(firstDifference(one, ProgramListRows::Drag_Program(library.DRAG[0], -1, -1, 230, height)), "")
            << height;
        EXPECT_EQ(one.size(), QSize(230, height));
    }

    // Four dragged from row 10: rows 11 to 14, named by their trimmed names,
    // on a strip 48 high whatever the list's rows.
    library.drag_Add_Programs(programs, true);
    // Asked for 20-high rows, the strip still comes back 48 high, since the expected picture is 48
    // high and firstDifference needs equal sizes.
    const QImage strip = LibraryRows::get_DragPicture(library, 10, 300, 20);
    const QImage expected = reference(QSize(300, 48), false, PickerArtwork::kDisplayRow,
        { { 6, 15, 12, 0xECB613, "11 First One" }, { 6, 31, 12, 0xECB613, "... 14 Last Of Four" } }, false);
    EXPECT_EQ(firstDifference(strip, expected), "");
}
