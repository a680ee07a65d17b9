/*
 * Tests ZoneKeyClass_V, a keyboard strip that lights the keys between a low and a high note. The
 * tests check which columns of its image come from the lit keyboard picture for each zone, where
 * and how large it draws at a scale, and which points count as a hit. litSpan reads the strip
 * image column by column against both artwork pictures to find the lit range.
 */
#include "controls/PanelArtwork.h"
#include "controls/ZoneKeyClass_V.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// The columns of the strip that show the lit keyboard.
std::pair<int, int> litSpan(const QImage& strip)
{
    // Both pictures are brought to the strip's pixel format so that pixel values compare exactly.
    const QImage dark = PanelArtwork::picture(PanelArtwork::kKeyboardDark).convertToFormat(strip.format());
    const QImage lit = PanelArtwork::picture(PanelArtwork::kKeyboardLit).convertToFormat(strip.format());
    int first = -1;
    int last = -1;
    for (int x = 0; x < strip.width(); ++x) {
        bool isLit = true;
        bool isDark = true;
        for (int y = 0; y < strip.height(); ++y) {
            isLit = isLit && strip.pixel(x, y) == lit.pixel(x, y);
            isDark = isDark && strip.pixel(x, y) == dark.pixel(x, y);
        }
        // Every column must match one whole picture; a column that mixes the two fails here.
        EXPECT_TRUE(isLit || isDark) << "column " << x;
        // Columns equal in both pictures cannot show lit or dark, so only columns that match the
        // lit picture alone count.
        if (isLit && !isDark) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    // The range is half-open; with no lit column, first and last stay -1, which gives (-1, 0).
    return { first, last + 1 };
}

} // namespace

TEST(KeyZoneStrip, LightsTheKeysOfItsZoneByTheOctaveOffsets)
{
    struct Case {
        int low;
        int high;
        std::pair<int, int> lit; // [from, to) or (-1, 0) for none
    };
    const Case cases[] = {
        { 36, 47, { 75, 101 } }, { 62, 64, { 130, 135 } }, { 61, 61, { 128, 129 } }, { 60, 71, { 125, 151 } },
        { 0, 127, { 0, 266 } }, { 60, 60, { -1, 0 } }, // a C alone ends where it starts
        { 50, 40, { -1, 0 } }, // low above high
    };
    QImage target(600, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&target);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        ZoneKeyClass_V strip;
        // The third and fourth arguments leave the size alone: 999 here and 0 in the other tests
        // both give 269 x 18 at scale 1.
        strip.Constructor(10, 20, 999, 999, true);
        EXPECT_EQ(strip.Width, 269);
        EXPECT_EQ(strip.Height, 18);
        strip.Set_KeyZone(c.low, c.high, g, 1.0F);
        // The stored ends are the given ones even when low is above high.
        EXPECT_EQ(strip.mValueL, c.low);
        EXPECT_EQ(strip.mValueR, c.high);
        EXPECT_EQ(litSpan(strip.ImageX), c.lit);
    }
}

TEST(KeyZoneStrip, DrawsScaledAtItsPlaceAndNothingWhenHidden)
{
    QImage target(600, 100, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    const QImage blank = target.copy();
    {
        QPainter g(&target);
        ZoneKeyClass_V hidden;
        hidden.Constructor(10, 20, 0, 0, false);
        hidden.Set_KeyZone(36, 47, g, 1.0F);
        EXPECT_EQ(hidden.KeyL, 36);
        EXPECT_EQ(hidden.KeyR, 47);
        hidden.Paint(g, 1.0F);
        EXPECT_FALSE(hidden.IsMe(100, 25));
    }
    EXPECT_EQ(target, blank);

    {
        QPainter g(&target);
        ZoneKeyClass_V strip;
        strip.Constructor(10, 20, 0, 0, true);
        // At scale 2.0 both place and size double: (10, 20) becomes (20, 40) and 269 x 18 becomes
        // 538 x 36, so columns 20 through 557 and rows 40 through 75 change.
        strip.Set_KeyZone(36, 47, g, 2.0F);
    }
    // 538 x 36 from (20, 40).
    EXPECT_EQ(target.pixel(19, 50), blank.pixel(19, 50));
    EXPECT_NE(target.pixel(21, 50), blank.pixel(21, 50));
    EXPECT_NE(target.pixel(556, 74), blank.pixel(556, 74));
    EXPECT_EQ(target.pixel(560, 50), blank.pixel(560, 50));
    EXPECT_EQ(target.pixel(100, 77), blank.pixel(100, 77));
}

TEST(KeyZoneStrip, IsHitOnlyStrictlyInside)
{
    ZoneKeyClass_V strip;
    strip.Constructor(10, 20, 0, 0, true);
    struct Case {
        int x;
        int y;
        bool hit;
    };
    // With origin (10, 20) and size 269 x 18, hits lie at x 11 through 278 and y 21 through 37;
    // each edge itself, such as x 10, x 279 or y 38, is outside.
    const Case cases[] = { { 10, 25, false }, { 11, 25, true }, { 279, 25, false }, { 278, 25, true },
        { 100, 20, false }, { 100, 21, true }, { 100, 38, false }, { 100, 37, true } };
    for (const Case& c : cases) {
        EXPECT_EQ(strip.IsMe(c.x, c.y), c.hit) << c.x << ", " << c.y;
    }
}
