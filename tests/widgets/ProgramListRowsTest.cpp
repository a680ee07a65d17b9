/*
 * Checks each program-list row painter pixel for pixel against a reference row painted from a
 * table of texts, colours, positions and font sizes. The reference helper draws the blue selection
 * fill or the stretched display strip, then the texts, then the grey bottom line. The painted
 * helper runs a painter in the same transparent, premultiplied format, so firstDifference compares
 * like with like. Further tests cover the drag picture chosen by row height and a program without
 * its image, which must throw before touching the painter.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/MissingObjectError.h"
#include "model/TZ_program.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/PickerArtwork.h"
#include "widgets/ProgramListRows.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

namespace {

// Colours are kept as plain RGB. Comparisons OR in 0xFF000000 to match opaque pixels.
constexpr QRgb kSelectedFill = 0x0078D7;
constexpr QRgb kBottomLine = 0x8F8F8F;

// One text a row should show: left edge x, baseline y, pixel-font size, colour and string.
struct Text {
    int x;
    int baseline;
    int size;
    QRgb colour;
    QString text;
};

// A row painted straight from the table of what it shows: the blue fill or
// the display strip (its left 240 px over the row's height, stretched), the
// texts, the bottom line.
QImage reference(QSize size, bool selected, const char* strip, const std::vector<Text>& texts)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    if (selected) {
        p.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(kSelectedFill));
    } else {
        const QImage picture = PickerArtwork::picture(strip);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The source height is the smaller of the row's and the picture's. A taller row stretches
        // the whole strip, and a shorter row takes only the strip's top rows.
        p.drawImage(QRect(QPoint(0, 0), size), picture, QRect(0, 0, 240, std::min(size.height(), picture.height())));
    }
    for (const Text& t : texts) {
        p.setFont(PixelFont::system(t.size));
        p.setPen(QColor::fromRgb(t.colour));
        PixelFont::drawAtBaseline(p, t.x, t.baseline, t.text);
    }
    p.setPen(QColor::fromRgb(kBottomLine));
    p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
    return image;
}

// Runs the given paint callback on a transparent image of the given size, in the same format
// reference uses.
template <class Paint> QImage painted(QSize size, Paint paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

// Counts only fully opaque pixels of exactly this colour. Antialiased edges and transparent pixels
// never count.
int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == (colour | 0xFF000000u) ? 1 : 0;
    }
    return n;
}

// Text width in the pixel font at this size, used to right-align the expected category text.
int widthOf(const QString& text, int size)
{
    return PixelFont::textWidth(PixelFont::system(size), text);
}

} // namespace

TEST(ProgramListRows, ExpandedRowsFollowTheirTable)
{
    // Category 25 "Arpeggiator", tempo 128, effect 1 type 2, effect 2 type 1.
    const auto arp = program("Arp Cascade", 25, true, 128, 2, 1);
    // The last two arguments are out of range for effect 1 and zero for effect 2, and the
    // arpeggiator flag is off. Nothing is drawn 94 and 126 px from the right.
    const auto plain = program("Soft Pad", 24, false, 96, 9, 0);

    // Bank 2 and program 98 are drawn as "U-3 P 99". At width 300 the category is right-aligned 6
    // px from the edge. At 350 and 400 it sits at x 90, and the other right-aligned texts measure
    // from width minus inset: 400 − 24 = 376.
    const struct {
        const TZ_program* program;
        bool selected;
        int width;
        int inset;
        std::vector<Text> texts;
        const char* what;
    } cases[] = {
        { arp.get(), false, 300, 0,
            { { 6, 15, 12, 0xECB613, "U-3 P 99" }, { 60, 15, 12, 0xF4F4F4, "Arp Cascade" },
                { 300 - widthOf("Arpeggiator", 11) - 6, 30, 11, 0x8BB5E2, "Arpeggiator" },
                { 300 - 94, 42, 10, 0xE18324, "ARP" }, { 300 - 50, 42, 10, 0x51C7FF, "BPM 128" },
                { 300 - 126, 42, 10, 0x9B0000, "DIS" }, { 300 - 154, 42, 10, 0x9B0000, "CHO" } },
            "narrow, unselected: the category 6 px from the right edge at 11 px" },
        { arp.get(), true, 300, 0,
            { { 6, 15, 12, 0xF0C646, "U-3 P 99" }, { 60, 15, 12, 0xFFFFFE, "Arp Cascade" },
                { 300 - widthOf("Arpeggiator", 12) - 6, 30, 12, 0x8BB5E2, "Arpeggiator" },
                { 300 - 94, 42, 10, 0xE18324, "ARP" }, { 300 - 50, 42, 10, 0xC4ECFF, "BPM 128" },
                { 300 - 126, 42, 10, 0xFF0000, "DIS" }, { 300 - 154, 42, 10, 0xFF0000, "CHO" } },
            "narrow, selected: measured at 12 px" },
        { arp.get(), false, 400, 24,
            { { 6, 15, 12, 0xECB613, "U-3 P 99" }, { 60, 15, 12, 0xF4F4F4, "Arp Cascade" },
                { 90, 30, 11, 0x8BB5E2, "Arpeggiator" }, { 376 - 94, 42, 10, 0xE18324, "ARP" },
                { 376 - 50, 42, 10, 0x51C7FF, "BPM 128" }, { 376 - 126, 42, 10, 0x9B0000, "DIS" },
                { 376 - 154, 42, 10, 0x9B0000, "CHO" } },
            "wide, with the bank list's inset" },
        { plain.get(), false, 350, 0,
            { { 6, 15, 12, 0xECB613, "U-3 P 99" }, { 60, 15, 12, 0xF4F4F4, "Soft Pad" },
                { 90, 30, 11, 0x8BB5E2, "Pads" }, { 350 - 50, 42, 10, 0x51C7FF, "BPM 96" },
                { 350 - 154, 42, 10, 0x9B0000, "OFF" } },
            "arpeggiator off and an effect 1 byte beyond its table: nothing in their places" },
    };
    for (const auto& c : cases) {
        const QSize size(c.width, 48);
        const QImage row = painted(
            size, [&](QPainter& p) { ProgramListRows::ROW_DRAW_exp(*c.program, c.selected, 2, 98, p, size, c.inset); });
        const QImage expected = reference(size, c.selected, PickerArtwork::kDisplayRow, c.texts);
        // An empty string means the images match in every pixel, including colour and
        // antialiasing.
        EXPECT_EQ(firstDifference(row, expected), "") << c.what;
        // The bottom line lies on the last row, y 47 of 48.
        EXPECT_EQ(row.pixel(c.width / 2, 47), 0xFF000000u | kBottomLine) << c.what;
        // Selected rows carry the fill up to near the top-right corner. Unselected rows draw the
        // strip and must contain no pixel of that blue.
        if (c.selected)
            EXPECT_EQ(row.pixel(c.width - 2, 3), 0xFF000000u | kSelectedFill) << c.what;
        else
            EXPECT_EQ(pixelsOf(row, kSelectedFill), 0) << c.what;
    }
}

TEST(ProgramListRows, SmallerRowsShowNamesAndCategoryOrNamesOnly)
{
    const auto p = program("Dusty Keys", 1);
    for (bool selected : { false, true }) {
        const QSize ncatSize(260, 32);
        // The 32 px row puts the category at x 100, baseline 28. The selected row uses 12 px for
        // it instead of 11.
        const QImage ncat
            = painted(ncatSize, [&](QPainter& g) { ProgramListRows::ROW_DRAW_ncat(*p, selected, 5, 0, g, ncatSize); });
        EXPECT_EQ(firstDifference(ncat,
                      reference(ncatSize, selected, PickerArtwork::kDisplayRow,
                          { { 6, 15, 12, selected ? 0xF0C646u : 0xECB613u, "F-1 P 01" },
                              { 60, 15, 12, selected ? 0xFFFFFEu : 0xF4F4F4u, "Dusty Keys" },
                              { 100, 28, selected ? 12 : 11, 0x8BB5E2, "Keys" } })),
            "")
            << "selected " << selected;

        const QSize nnSize(260, 20);
        const QImage nn
            = painted(nnSize, [&](QPainter& g) { ProgramListRows::ROW_DRAW_nn(*p, selected, 9, 41, g, nnSize); });
        // The 20 px row uses the small strip and shows the place and the name only, on baseline
        // 13. Bank 9 and program 41 are drawn as "F-5 P 42".
        EXPECT_EQ(firstDifference(nn,
                      reference(nnSize, selected, PickerArtwork::kDisplayRowSmall,
                          { { 6, 13, 12, selected ? 0xF0C646u : 0xECB613u, "F-5 P 42" },
                              { 60, 13, 12, selected ? 0xFFFFFEu : 0xF4F4F4u, "Dusty Keys" } })),
            "")
            << "selected " << selected;
    }
}

TEST(ProgramListRows, TheDragPictureIsTheUnselectedRowOfItsHeight)
{
    const auto p = program("Glass Bells", 18, true, 140, 1, 2);
    const struct {
        int height;
        std::function<void(QPainter&, QSize)> paint;
    } cases[] = {
        { 20, [&](QPainter& g, QSize s) { ProgramListRows::ROW_DRAW_nn(*p, false, -1, -1, g, s); } },
        { 32, [&](QPainter& g, QSize s) { ProgramListRows::ROW_DRAW_ncat(*p, false, -1, -1, g, s); } },
        { 48, [&](QPainter& g, QSize s) { ProgramListRows::ROW_DRAW_exp(*p, false, -1, -1, g, s, 0); } },
        { 60, [&](QPainter& g, QSize s) { ProgramListRows::ROW_DRAW_exp(*p, false, -1, -1, g, s, 0); } },
    };
    for (const auto& c : cases) {
        const QImage picture = ProgramListRows::Drag_Program(*p, -1, -1, 280, c.height);
        ASSERT_EQ(picture.size(), QSize(280, c.height));
        EXPECT_EQ(picture.depth(), 32);
        const QSize size(280, c.height);
        EXPECT_EQ(firstDifference(picture, painted(size, [&](QPainter& g) { c.paint(g, size); })), "")
            << "height " << c.height;
        EXPECT_EQ(pixelsOf(picture, kSelectedFill), 0);
    }
    // The place it is given reaches the place text unchanged.
    const QImage small = ProgramListRows::Drag_Program(*p, -1, -1, 280, 20);
    // Place -1, -1 reaches the text as "U-0 P 00".
    EXPECT_EQ(firstDifference(small,
                  reference({ 280, 20 }, false, PickerArtwork::kDisplayRowSmall,
                      { { 6, 13, 12, 0xECB613, "U-0 P 00" }, { 60, 13, 12, 0xF4F4F4, "Glass Bells" } })),
        "");
    // A zero width gives a null image rather than a picture.
    EXPECT_TRUE(ProgramListRows::Drag_Program(*p, 0, 0, 0, 20).isNull());
}

TEST(ProgramListRows, AProgramWithoutItsImageEndsThePaintBeforeAnythingIsDrawn)
{
    // A default TZ_program has no image, so every painter throws MissingObjectError.
    const TZ_program empty;
    const QSize size(300, 48);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::green);
    EXPECT_THROW(ProgramListRows::ROW_DRAW_exp(empty, false, 0, 0, p, size, 0), MissingObjectError);
    EXPECT_THROW(ProgramListRows::ROW_DRAW_ncat(empty, true, 0, 0, p, size), MissingObjectError);
    EXPECT_THROW(ProgramListRows::ROW_DRAW_nn(empty, false, 0, 0, p, size), MissingObjectError);
    // The pen is still green, which shows the throw came before the painter's state was changed.
    EXPECT_EQ(p.pen().color(), QColor(Qt::green));
    // The painter is ended before the image is compared.
    p.end();
    QImage untouched(size, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(Qt::transparent);
    EXPECT_EQ(image, untouched);
}
