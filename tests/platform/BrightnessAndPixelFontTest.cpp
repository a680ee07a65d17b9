/*
 * Tests adjustBrightness, which adds a signed amount to each colour channel clamped to 0..255, and
 * the PixelFont helpers that make pixel-sized fonts, measure and centre text, and draw text
 * through ShapedTexts. The brightness tests check hand-worked pixels, a sweep of every byte value
 * against many amounts, that the pixel format is kept, and that an unshared image moved in is
 * reused. The text tests compare PixelFont against QFontMetrics and against QPainter::drawText
 * with the same font.
 */
#include "platform/widgets/Brightness.h"
#include "platform/widgets/PixelFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

TEST(Brightness, AddsTheAmountToEachChannelClampedAndKeepsAlphaAndTheInput)
{
    // Worked cases: 250+20 = 270 clamps to 255, and 10-30 = -20 clamps to 0. Alpha values of 0 and
    // 128 pass through while the colour channels still move.
    const struct {
        QRgb in;
        int amount;
        QRgb out;
    } cases[] = {
        { qRgba(10, 100, 250, 255), 20, qRgba(30, 120, 255, 255) }, // blue clips at 255
        { qRgba(10, 100, 250, 255), -30, qRgba(0, 70, 220, 255) }, // red clips at 0
        { qRgba(0, 0, 0, 0), 15, qRgba(15, 15, 15, 0) }, // clear stays clear
        { qRgba(200, 40, 60, 128), 20, qRgba(220, 60, 80, 128) }, // half-clear: straight colour, same alpha
        { qRgba(1, 2, 3, 255), 0, qRgba(1, 2, 3, 255) },
    };
    for (const auto& c : cases) {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(c.in);
        // A deep copy is taken first, so the last check shows the input was left unchanged.
        const QImage before = image.copy();
        const QImage result = adjustBrightness(image, c.amount);
        EXPECT_EQ(result.size(), image.size());
        EXPECT_EQ(result.format(), image.format());
        // (2,1) is the last pixel of the 3 by 2 image, and every pixel was filled alike.
        EXPECT_EQ(result.pixel(2, 1), c.out) << std::hex << c.in << " by " << std::dec << c.amount;
        EXPECT_EQ(image, before);
    }
}

TEST(Brightness, EveryChannelValueIsRaisedAndClampedAlikeForEveryAmount)
{
    // Each row holds all 256 values in red, the reverse in green and a
    // shifted run in blue, so every byte meets every amount in each channel.
    QImage image(256, 3, QImage::Format_RGB32);
    for (int v = 0; v < 256; ++v) {
        image.setPixel(v, 0, qRgb(v, 255 - v, (v + 128) % 256));
        image.setPixel(v, 1, qRgb(v, v, v));
        image.setPixel(v, 2, qRgb(255 - v, v, 0));
    }
    // Only the upper clamp is needed, since every amount in the list is 0 or more.
    const auto clamped = [](int v) { return std::min(v, 255); };
    // An amount of 300 must drive every channel to 255, and 127 to 129 sit around the middle of a
    // byte's range.
    for (const int amount : { 0, 1, 20, 127, 128, 129, 200, 255, 300 }) {
        const QImage result = adjustBrightness(image, amount);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb in = image.pixel(x, y);
                const QRgb expected
                    = qRgb(clamped(qRed(in) + amount), clamped(qGreen(in) + amount), clamped(qBlue(in) + amount));
                ASSERT_EQ(result.pixel(x, y), expected) << "amount " << amount << " at " << x << "," << y;
            }
        }
    }
}

TEST(Brightness, KeepsThePixelFormatOfTheInputAndGivesNothingForNothing)
{
    QImage premultiplied(4, 4, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(100, 110, 120));
    // An opaque fill makes premultiplying change nothing, so 100,110,120 plus 20 reads back as
    // 120,130,140 in the same format.
    const QImage result = adjustBrightness(premultiplied, 20);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(result.pixelColor(3, 3), QColor(120, 130, 140));
    // A null image gives a null result.
    EXPECT_TRUE(adjustBrightness(QImage(), 20).isNull());
}

TEST(Brightness, AnOpaquePictureMovedInIsChangedInPlaceAndASharedOneIsLeftAlone)
{
    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(QColor(10, 20, 30));
    // shared refers to the same pixel data as opaque, so a change made in place would show in
    // both.
    const QImage shared = opaque;
    // opaque is passed as an lvalue, so a new buffer must come back and both originals must keep
    // 10,20,30.
    const QImage fromShared = adjustBrightness(opaque, 5);
    EXPECT_EQ(shared.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(opaque.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_NE(fromShared.constBits(), shared.constBits());

    QImage alone = shared.copy();
    const uchar* const bits = alone.constBits();
    // alone is a deep copy with no other owner and is moved in, so the same buffer comes back with
    // the change made in it.
    const QImage result = adjustBrightness(std::move(alone), 5);
    EXPECT_EQ(result.constBits(), bits);
    EXPECT_EQ(result.pixelColor(3, 3), QColor(15, 25, 35));
}

TEST(PixelFont, SizesArePixelsInTheOneSystemFamily)
{
    // system(size) sets a pixel size and, by default, the application font's family.
    const QFont font = PixelFont::system(11);
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.family(), QGuiApplication::font().family());
    EXPECT_TRUE(PixelFont::system(10, true).bold());

    // setSystemFamily overrides the family, and the empty value passed at the end brings back the
    // default for later tests.
    PixelFont::setSystemFamily("DejaVu Sans Mono");
    EXPECT_EQ(PixelFont::system(12).family(), "DejaVu Sans Mono");
    PixelFont::setSystemFamily({});
}

TEST(PixelFont, ACentredTextStartsAtHalfTheFreeWidthTruncatedTowardZero)
{
    const QFont font = PixelFont::system(11);
    const QString text = "MIDI PORTS";
    const int width = QFontMetrics(font).horizontalAdvance(text);
    EXPECT_EQ(PixelFont::textWidth(font, text), width);
    // Integer division truncates, so a free width of 7 would start at 3.
    EXPECT_EQ(PixelFont::centredX(198, font, text), (198 - width) / 2);
    // Wider than the box: negative, rounded toward zero, not down.
    const int narrow = width - 3;
    // The free width is -3, and -3 / 2 is -1 in C++, where rounding down would give -2.
    EXPECT_EQ(PixelFont::centredX(narrow, font, text), -1);
}

// A shaped text is drawn from a picture made once where that gives the same
// pixels; whichever way it goes, the pixels are those that drawing the text
// gives, over every ground, at whole and part pixels, at the edges of the
// target and in a painter the picture cannot serve.
TEST(PixelFont, ShapedTextsDrawWhatDrawingTheTextGives)
{
    // The pattern gives neighbouring pixels different colours, so any difference in blending
    // between the two drawing paths shows up.
    QImage ground(60, 30, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < ground.height(); ++y) {
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, qRgb((x * 41 + y * 7) & 0xFF, (x * 5 + y * 67) & 0xFF, (x * 97 + y * 13) & 0xFF));
    }
    struct Case {
        const char* text;
        QPointF at;
        QRgb colour;
        double opacity;
    };
    // The cases cover light and dark pens, half and quarter pixel positions, a start left of the
    // image at x -6, a baseline below its 30-pixel bottom at y 33, and half opacity.
    const Case cases[] = {
        { "0", { 10, 20 }, 0xFFFFFFFF, 1.0 },
        { "0", { 10.5, 20 }, 0xFFFFFFFF, 1.0 },
        { "0", { 10, 20 }, 0xFF101010, 1.0 },
        { "127", { 10, 20 }, 0xFF101010, 1.0 },
        { "DLY TIME", { 3.5, 14 }, 0xFFE0C050, 1.0 },
        { "A + B", { 7.25, 18.75 }, 0xFFFFFFFF, 1.0 },
        { "-12 dB", { -6, 8 }, 0xFFFFFFFF, 1.0 },
        { "KEY FLW", { 30, 33 }, 0xFFFFFFFF, 1.0 },
        { "Half", { 5, 20 }, 0xFFFFFFFF, 0.5 },
    };
    // One ShapedTexts serves all the cases and keeps what it made between draws, which the second
    // round relies on.
    PixelFont::ShapedTexts shaped(PixelFont::system(11));
    for (const Case& k : cases) {
        QImage expected = ground.copy();
        {
            QPainter p(&expected);
            // The expected image uses shaped.font(), so both paths draw with the same font.
            p.setFont(shaped.font());
            p.setOpacity(k.opacity);
            p.setPen(QColor::fromRgba(k.colour));
            p.drawText(k.at, k.text);
        }
        // Twice: the first draw makes what the second takes.
        for (int round = 0; round < 2; ++round) {
            QImage drawn = ground.copy();
            {
                QPainter p(&drawn);
                p.setOpacity(k.opacity);
                p.setPen(QColor::fromRgba(k.colour));
                // No font is set on p, so draw uses the ShapedTexts font, while the pen and
                // opacity come from the painter.
                shaped.draw(p, k.at, k.text);
            }
            EXPECT_EQ(drawn, expected) << k.text << " round " << round;
        }
    }
}
