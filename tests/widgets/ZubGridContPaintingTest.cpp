#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "platform/widgets/PixelFont.h"
#include "widgets/PickerArtwork.h"
#include "widgets/WidgetArtwork.h"
#include "widgets/ZubGridCont.h"

#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

namespace {

constexpr QRgb kSelectedRow = 0x4E4E4E;
constexpr QRgb kGridLine = 0x7C7C7C;
constexpr QRgb kBlack = 0x000000;

QRgb opaque(QRgb c)
{
    return c | 0xFF000000u;
}

// A style-1 row as it must look, painted from the style's table: the row
// artwork (or the selected grey), column 0 at x 4 and column 1 at x 64 on
// baseline 13, 12 px, bold in the selected row, and the separator.
QImage expectedStyle1Row(int width, bool selected, const QString& place, const QString& name)
{
    QImage row(width, 22, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter p(&row);
    if (selected) {
        p.fillRect(0, 0, width, 22, QColor::fromRgb(kSelectedRow));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, width, 22), PickerArtwork::picture(PickerArtwork::kGridRow), QRect(0, 0, 208, 45));
    }
    p.setFont(PixelFont::system(12, selected));
    p.setPen(QColor::fromRgb(selected ? 0xFFFFFF : 0xEFEFEF));
    PixelFont::drawAtBaseline(p, 4, 13, place);
    p.setPen(QColor::fromRgb(0xFFFFFF));
    PixelFont::drawAtBaseline(p, 64, 13, name);
    p.setPen(QColor::fromRgb(kGridLine));
    p.drawLine(0, 21, width, 21);
    return row;
}

class GridPaintingTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid.setGeometry(0, 0, 212, 154);
        grid.Style = 1;
        grid.open();
    }
    PressClock clock;
    ZubGridCont grid;
};

// Where the pixels within `tolerance` of `colour` lie: the cores of smoothed
// glyphs drawn in it.
QRect boundsNear(const QImage& image, QRgb colour, int tolerance = 30)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(p) - qBlue(colour)) <= tolerance)
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

bool transparentColumns(const QImage& image, int from, int to)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x <= to; ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(GridPaintingTest, RowsAreTheArtworkOrTheSelectedGreyWithTheirTexts)
{
    GridOwner owner(grid);
    fillRows(grid, 30);
    grid.ListIndex(2);

    const QImage ordinary = grid.drawRow(1);
    const QImage selected = grid.drawRow(2);
    EXPECT_EQ(ordinary.size(), QSize(192, 22));
    EXPECT_EQ(ordinary.depth(), 32);
    EXPECT_EQ(firstDifference(ordinary, expectedStyle1Row(192, false, "U-1 P 02", GridOwner::nameOf(0, 1))), "");
    EXPECT_EQ(firstDifference(selected, expectedStyle1Row(192, true, "U-1 P 03", GridOwner::nameOf(0, 2))), "");
    EXPECT_EQ(firstDifference(grid.f_drawRow(2), selected), "");
    EXPECT_EQ(selected.pixel(150, 5), opaque(kSelectedRow));
    for (int x : { 0, 100, 191 }) {
        EXPECT_EQ(ordinary.pixel(x, 21), opaque(kGridLine));
        EXPECT_EQ(selected.pixel(x, 21), opaque(kGridLine));
    }
    // The row artwork is darker than the selection, clearly.
    EXPECT_LT(meanBrightness(part(ordinary, QRect(150, 0, 40, 21))) + 20,
        meanBrightness(part(selected, QRect(150, 0, 40, 21))));

    // Without a caption handler the cells are empty.
    grid.GetCaption = nullptr;
    EXPECT_EQ(firstDifference(grid.drawRow(1), expectedStyle1Row(192, false, "", "")), "");
    // A row past the last one is its background only, without separator.
    QImage background(192, 22, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::transparent);
    {
        QPainter p(&background);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, 192, 22), PickerArtwork::picture(PickerArtwork::kGridRow), QRect(0, 0, 208, 45));
    }
    EXPECT_EQ(firstDifference(grid.drawRow(30), background), "");
}

TEST_F(GridPaintingTest, TheListLeavesAStripAndTheBarTakesTheRightSixteenPixels)
{
    GridOwner owner(grid);
    fillRows(grid, 30);
    grid.SetPosition(10);
    grid.ListIndex(12);
    const QImage shot = renderAlone(grid);

    // Rows 10 .. 17 (the last cut by the bottom edge), at 22-px steps.
    EXPECT_EQ(firstDifference(part(shot, QRect(0, 44, 192, 22)).copy(1, 0, 190, 22),
                  expectedStyle1Row(192, true, "U-1 P 13", GridOwner::nameOf(0, 12)).copy(1, 0, 190, 22)),
        "");
    EXPECT_TRUE(transparentColumns(shot, 192, 195));
    // The bar: end squares at their own size, the track between them with
    // the thumb at 16 + 33.
    EXPECT_EQ(
        firstDifference(part(shot, QRect(196, 0, 16, 16)), WidgetArtwork::picture(WidgetArtwork::kScrollTop)), "");
    EXPECT_EQ(
        firstDifference(part(shot, QRect(196, 138, 16, 16)), WidgetArtwork::picture(WidgetArtwork::kScrollBottom)), "");
    EXPECT_EQ(
        firstDifference(part(shot, QRect(196, 49, 16, 42)), WidgetArtwork::picture(WidgetArtwork::kScrollThumb)), "");
    EXPECT_EQ(shot.pixel(200, 30), opaque(0x454545));
    EXPECT_EQ(shot.pixel(196, 30), opaque(0x858585));
    EXPECT_EQ(shot.pixel(200, 16), opaque(0x858585));
}

TEST_F(GridPaintingTest, AShortStyleOneListIsBlackBelowItsRowsAndShowsNoBar)
{
    GridOwner owner(grid);
    fillRows(grid, 30);
    (void)renderAlone(grid); // painted once with its bar
    fillRows(grid, 2);
    const QImage shot = renderAlone(grid);

    for (int y : { 44, 60, 153 }) {
        for (int x : { 0, 1, 100, 191 })
            EXPECT_EQ(shot.pixel(x, y), opaque(kBlack)) << x << "," << y;
    }
    // The frame runs along the top and down the sides to the end of the rows.
    EXPECT_EQ(shot.pixel(100, 0), opaque(kGridLine));
    for (int y : { 1, 20, 43 }) {
        EXPECT_EQ(shot.pixel(0, y), opaque(kGridLine)) << y;
        EXPECT_EQ(shot.pixel(191, y), opaque(kGridLine)) << y;
    }
    EXPECT_TRUE(transparentColumns(shot, 192, 211));
}

TEST(GridPaintingStyleZero, TheFrameGoesRoundTheWholeList)
{
    ZubGridCont grid;
    GridOwner owner(grid);
    grid.setGeometry(0, 0, 212, 230);
    grid.Style = 0;
    grid.open();
    fillRows(grid, 3);
    grid.ListIndex(1);
    const QImage shot = renderAlone(grid);

    for (int y : { 0, 100, 150, 229 }) {
        EXPECT_EQ(shot.pixel(0, y), opaque(kGridLine)) << y;
        EXPECT_EQ(shot.pixel(191, y), opaque(kGridLine)) << y;
    }
    EXPECT_EQ(shot.pixel(100, 229), opaque(kGridLine));
    EXPECT_EQ(shot.pixel(100, 200), opaque(kBlack));
    // The selected row in the middle, three lines of text, the third in the
    // category colour.
    EXPECT_EQ(shot.pixel(185, 50), opaque(kSelectedRow));
    // Column 2 ("Soft Lead") on the third line, from x 116 to baseline 41.
    const QRect category = boundsNear(part(shot, QRect(0, 0, 192, 46)), 0x61D0DA);
    ASSERT_TRUE(category.isValid());
    EXPECT_GE(category.left(), 116);
    EXPECT_GE(category.top(), 30);
    EXPECT_LE(category.bottom(), 41);
    EXPECT_EQ(shot.pixel(100, 45), opaque(kGridLine));
}
