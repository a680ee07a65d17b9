#include "platform/Brightness.h"
#include "platform/PixelFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Brightness, AddsTheAmountToEachChannelClampedAndKeepsAlphaAndTheInput)
{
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
        const QImage before = image.copy();
        const QImage result = adjustBrightness(image, c.amount);
        EXPECT_EQ(result.size(), image.size());
        EXPECT_EQ(result.format(), image.format());
        EXPECT_EQ(result.pixel(2, 1), c.out) << std::hex << c.in << " by " << std::dec << c.amount;
        EXPECT_EQ(image, before);
    }
}

TEST(Brightness, KeepsThePixelFormatOfTheInputAndGivesNothingForNothing)
{
    QImage premultiplied(4, 4, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(100, 110, 120));
    const QImage result = adjustBrightness(premultiplied, 20);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(result.pixelColor(3, 3), QColor(120, 130, 140));
    EXPECT_TRUE(adjustBrightness(QImage(), 20).isNull());
}

TEST(PixelFont, SizesArePixelsInTheOneSystemFamily)
{
    const QFont font = PixelFont::system(11);
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.family(), QGuiApplication::font().family());
    EXPECT_TRUE(PixelFont::system(10, true).bold());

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
    EXPECT_EQ(PixelFont::centredX(198, font, text), (198 - width) / 2);
    // Wider than the box: negative, rounded toward zero, not down.
    const int narrow = width - 3;
    EXPECT_EQ(PixelFont::centredX(narrow, font, text), -1);
}
