/*
 * Checks small helpers: file name cleaning, clamping a number, fitting a string to a byte length,
 * tiling a background picture, centring a window, double-click detection against a fake clock, and
 * the colours that appearance gives the genetics list cells. The screen size, clock and
 * application palette come from the test setup, and the painting helpers read the palette when
 * they paint.
 */
#include "FakeTickClock.h"
#include "base/App_DoubleClick.h"
#include "base/FileNameCleaning.h"
#include "base/widgets/Additions_Module.h"
#include "base/widgets/Appearance.h"
#include "base/widgets/Declaration_Module_Helpers.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CheckFileName, SeparatorsAndDotsBecomeBlanksAndTheEndsAreTrimmed)
{
    // Bars, commas, slashes, backslashes, colons, semicolons and dots each become one blank, and
    // the ends are trimmed, so "./" becomes empty. Letters outside ASCII are kept.
    EXPECT_EQ(Additions_Module::checkFileName(" a|b,c "), "a b c");
    EXPECT_EQ(Additions_Module::checkFileName(" Lead/Bass.2 "), "Lead Bass 2");
    EXPECT_EQ(Additions_Module::checkFileName("a\\b:c;d"), "a b c d");
    EXPECT_EQ(Additions_Module::checkFileName("Pad.qvm5_prg"), "Pad qvm5_prg");
    EXPECT_EQ(Additions_Module::checkFileName("./"), "");
    EXPECT_EQ(Additions_Module::checkFileName("Ünïcode name"), "Ünïcode name");
}

TEST(AssertSize, TheMinimumTestComesFirst)
{
    struct Case {
        std::int64_t value, minimum, maximum, expected;
    };
    // The minimum is tested first, so an inverted range gives these results. {10, 9, 2} passes the
    // minimum and is cut to 2. {8, 9, 2} is raised to 9. {9, 9, 2} is not below 9, so it falls to
    // 2.
    for (const Case& c : { Case { 15, 2, 9, 9 }, Case { 1, 2, 9, 2 }, Case { 10, 9, 2, 2 }, Case { 5, 0, 10, 5 },
             Case { -3, 0, 10, 0 }, Case { 12, 0, 10, 10 }, Case { 9, 9, 2, 2 }, Case { 8, 9, 2, 9 } }) {
        EXPECT_EQ(Declaration_Module::AssertSize(c.value, c.minimum, c.maximum), c.expected)
            << c.value << " in " << c.minimum << ".." << c.maximum;
    }
}

TEST(AssertString, CutsOrPadsToExactlyNBytes)
{
    // The string is cut or padded with blanks to exactly n bytes. Zero or a negative n gives an
    // empty string.
    EXPECT_EQ(Declaration_Module::AssertString("abcdef", 3), "abc");
    EXPECT_EQ(Declaration_Module::AssertString("ab", 4), "ab  ");
    EXPECT_EQ(Declaration_Module::AssertString("abcd", 4), "abcd");
    EXPECT_EQ(Declaration_Module::AssertString("abc", 0), "");
    EXPECT_EQ(Declaration_Module::AssertString("abc", -1), "");
    EXPECT_EQ(Declaration_Module::AssertString("", 300).size(), 300u);
}

TEST(MakeBackGround, TilesTheTopLeftSquareUpToAndIncludingTheSize)
{
    using Origins = std::vector<QPoint>;
    // Tile origins step by 100 from 0 up to and including the size, with x in the outer loop. A
    // width of 199 gives x = 0 and 100, and a width of 200 adds 200. Two rows times three columns
    // gives six tiles, and a negative width gives none.
    EXPECT_EQ(Declaration_Module::BackgroundTileOrigins(199, 0), Origins({ { 0, 0 }, { 100, 0 } }));
    EXPECT_EQ(Declaration_Module::BackgroundTileOrigins(0, 0), Origins({ { 0, 0 } }));
    EXPECT_EQ(Declaration_Module::BackgroundTileOrigins(250, 120),
        Origins({ { 0, 0 }, { 0, 100 }, { 100, 0 }, { 100, 100 }, { 200, 0 }, { 200, 100 } }));
    EXPECT_EQ(Declaration_Module::BackgroundTileOrigins(200, 100).size(), 6u);
    EXPECT_TRUE(Declaration_Module::BackgroundTileOrigins(-1, 50).empty());

    // A picture larger than a tile: only its top-left 100 x 100 is drawn.
    QImage background(300, 120, QImage::Format_RGB32);
    // The whole picture is red except its top-left 100 x 100, so any red pixel on the canvas would
    // mean more than that square was drawn.
    background.fill(Qt::red);
    QPainter(&background).fillRect(0, 0, 100, 100, Qt::green);
    QImage canvas(320, 40, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter g(&canvas);
        Declaration_Module::MakeBackGround(g, background, 199, 0);
    }
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::green));
    // A height of 0 still gives a row at y 0, and a tile 100 high covers the canvas's 40 rows.
    // Pixel (199, 39) therefore comes from the second tile's green square.
    EXPECT_EQ(canvas.pixelColor(199, 39), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(200, 0), QColor(Qt::black)); // two tiles only
}

TEST(CenterWithSize, CentresInTheUsableAreaAndNeverGoesLeftOfTheScreen)
{
    // The test screen is 1600 x 1000.
    QWidget small;
    small.resize(400, 300);
    Declaration_Module::CenterWithSize(small);
    EXPECT_TRUE(small.isVisible());
    // (1600 − 400) / 2 = 600 and (1000 − 300) / 2 = 350, and the widget is also shown.
    EXPECT_EQ(small.geometry(), QRect(600, 350, 400, 300));

    QWidget wide;
    wide.setMaximumSize(4000, 4000);
    wide.resize(2000, 300);
    Declaration_Module::CenterWithSize(wide);
    // (1600 − 2000) / 2 would be −200, so the left edge is held at 0 while the top is still
    // centred.
    EXPECT_EQ(wide.geometry().left(), 0);
    EXPECT_EQ(wide.geometry().top(), 350);
}

// The tick counter counts 60 a second; the clock the test moves counts
// milliseconds. A large start keeps the empty record (0) far in the past.
class DoubleClick : public ::testing::Test {
protected:
    // Turns a tick count into clock milliseconds: kStart is 600000 ticks, which is 10,000,000 ms,
    // so the fixture's clock starts at 10,000,001.
    void atTick(std::int64_t tick) { clock.set((kStart + tick) * 1000 / 60 + 1); }

    static constexpr std::int64_t kStart = 600000;
    FakeTickClock clock { kStart * 1000 / 60 + 1 };
};

TEST_F(DoubleClick, ASecondPressWithinOnePixelAndUnderThirtyTicksIsADoubleClick)
{
    atTick(0);
    EXPECT_FALSE(App::is_DoubleClick(40, 7));
    atTick(29);
    // The second press is one pixel off on each axis and 29 ticks later, so it counts. Afterwards
    // the record is cleared to (−100, −100) at tick 0.
    EXPECT_TRUE(App::is_DoubleClick(39, 8));
    EXPECT_EQ(App::DB_X, -100);
    EXPECT_EQ(App::DB_Y, -100);
    EXPECT_EQ(App::m_Ticks, 0);

    // A third quick press starts a new pair.
    atTick(30);
    // The record was cleared, so this press only starts a pair, and the press one tick later
    // completes it.
    EXPECT_FALSE(App::is_DoubleClick(39, 8));
    atTick(31);
    EXPECT_TRUE(App::is_DoubleClick(39, 8));
}

TEST_F(DoubleClick, TwoPixelsApartOrThirtyTicksLaterIsNot)
{
    atTick(0);
    EXPECT_FALSE(App::is_DoubleClick(40, 7));
    atTick(1);
    // Two pixels apart is not a double click. The press replaces the record, so the next
    // comparison starts from (42, 7).
    EXPECT_FALSE(App::is_DoubleClick(42, 7));
    EXPECT_EQ(App::DB_X, 42); // the press was recorded in its place
    atTick(2);
    EXPECT_FALSE(App::is_DoubleClick(42, 9));
    atTick(32);
    // Thirty ticks after the press at tick 2 is too late, but this press becomes the record. The
    // press at tick 40 is one pixel off and eight ticks later, so it counts.
    EXPECT_FALSE(App::is_DoubleClick(42, 9));
    atTick(40);
    EXPECT_TRUE(App::is_DoubleClick(43, 10));
}

QPalette paletteWithWindow(const QColor& window)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    return palette;
}

TEST(Appearance, DarkIsJudgedFromTheLightnessOfTheWindowColour)
{
    // Only the Window colour of the palette is set. The 0x50 grey counts as dark and the 0x90 grey
    // does not.
    EXPECT_TRUE(Appearance::isDark(paletteWithWindow(QColor(0x20, 0x21, 0x24))));
    EXPECT_TRUE(Appearance::isDark(paletteWithWindow(QColor(0x50, 0x50, 0x50))));
    EXPECT_FALSE(Appearance::isDark(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF))));
    EXPECT_FALSE(Appearance::isDark(paletteWithWindow(QColor(0x90, 0x90, 0x90))));
}

// An expected colour of std::nullopt means the helper leaves the colour alone, which for the
// painters means the pen keeps its previous colour.
struct CellCase {
    bool dark;
    int row;
    int column;
    std::optional<QColor> kid;
    std::optional<QColor> top;
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << (c.dark ? "dark" : "light") << ", row " << c.row << ", column " << c.column;
}

class GeneticsListColours : public ::testing::TestWithParam<CellCase> { };

TEST_P(GeneticsListColours, FollowTheAppearanceAtTheMomentOfPainting)
{
    const CellCase& c = GetParam();
    constexpr int kSelected = 3;
    EXPECT_EQ(Additions_Module::KidTextColour(c.dark, c.row, kSelected, c.column), c.kid);
    EXPECT_EQ(Additions_Module::TopTextColour(c.dark, c.row, kSelected, c.column), c.top);

    // The painters ask the application's palette.
    QApplication::setPalette(paletteWithWindow(c.dark ? QColor(0x20, 0x21, 0x24) : QColor(0xEF, 0xEF, 0xEF)));
    QImage canvas(10, 10, QImage::Format_RGB32);
    QPainter g(&canvas);
    const QColor unchanged(1, 2, 3);
    g.setPen(unchanged);
    Additions_Module::Kid_CellText(g, c.row, kSelected, c.column);
    EXPECT_EQ(g.pen().color(), c.kid.value_or(unchanged));
    g.setPen(unchanged);
    Additions_Module::Top_CellText(g, c.row, kSelected, c.column);
    EXPECT_EQ(g.pen().color(), c.top.value_or(unchanged));
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGold(0xB5, 0x8B, 0x0F);

// With row 3 selected: in dark appearance only column 0 is coloured, in gold. In light appearance
// the selected row is black in columns 0 and 1; another row gets its own colours in column 0,
// white in column 1, and nothing from column 2.
INSTANTIATE_TEST_SUITE_P(Cells, GeneticsListColours,
    ::testing::Values(CellCase { true, 0, 0, kGold, kGold }, CellCase { true, 3, 0, kGold, kGold },
        CellCase { true, 0, 1, std::nullopt, std::nullopt }, CellCase { true, 3, 1, std::nullopt, std::nullopt },
        CellCase { false, 3, 0, kBlack, kBlack }, CellCase { false, 3, 1, kBlack, kBlack },
        CellCase { false, 0, 0, QColor(0x8B, 0xBE, 0xF1), QColor(0xFC, 0xD3, 0x81) },
        CellCase { false, 0, 1, kWhite, kWhite }, CellCase { false, 0, 2, std::nullopt, std::nullopt },
        CellCase { true, 0, 3, std::nullopt, std::nullopt }));

TEST(GeneticsListBackground, BlackInLightAppearanceNothingInDark)
{
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // In dark appearance Lib_CellBack paints nothing. In light appearance it fills the given
    // rectangle black and leaves the pixels outside it untouched.
    QApplication::setPalette(paletteWithWindow(QColor(0x20, 0x21, 0x24)));
    {
        QPainter g(&canvas);
        Additions_Module::Lib_CellBack(g, QRect(0, 0, 10, 10));
    }
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::white));

    QApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    {
        QPainter g(&canvas);
        Additions_Module::Lib_CellBack(g, QRect(0, 0, 10, 10));
    }
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(15, 15), QColor(Qt::white));
}

} // namespace
