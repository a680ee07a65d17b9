/*
 * Paints the two button styles row by row. Each row's colour comes from silverRow or darkRow,
 * which pick fixed outline, highlight and bevel rows at the top and bottom and blend two body
 * colours in the rows between. The body and cap painters then add edge columns at their end and
 * clear that end's two corner pixels. The row colours depend only on y and height, so a body and a
 * cap of one height line up row for row.
 */
#include "widgets/ButtonArtwork.h"

#include "widgets/ArtPalette.h"

#include <QPainter>
#include <array>

namespace ButtonArtwork {

namespace {

QColor mix(QRgb from, QRgb to, double t)
{
    // A linear blend per channel, rounded half up: t 0 gives from, t 1 gives to, and t 0.5 between
    // 0 and 255 gives 0 + 127.5 + 0.5 = 128.
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

QColor shade(const QColor& c, int amount)
{
    // Each channel is held in 0..255, so a streak on a near-white row cannot run past 255.
    const auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return QColor(clamp(c.red() + amount), clamp(c.green() + amount), clamp(c.blue() + amount));
}

// Silver: a bright top line, then a falling gradient with fine brushed
// streaks (a fixed pattern, the same in every run), a darker lower bevel and
// a grey outline.
constexpr QRgb kSilverOutline = 0x6B7078;
constexpr QRgb kSilverHighlight = 0xFBFCFD;
constexpr QRgb kSilverTop = 0xE9EBEE;
constexpr QRgb kSilverBottom = 0xB4B8BF;
constexpr QRgb kSilverLowerBevel = 0x979CA4;
constexpr std::array<int, 18> kBrushedStreaks { 0, 0, 2, -2, 1, 3, -1, 0, -3, 2, 1, -2, 0, 2, -1, 1, 0, 0 };

QColor silverRow(int y, int height)
{
    if (y == 0 || y == height - 1)
        return QColor::fromRgb(kSilverOutline);
    if (y == 1)
        return QColor::fromRgb(kSilverHighlight);
    if (y == height - 2)
        return QColor::fromRgb(kSilverLowerBevel);
    // The gradient rows run from y 2 to height - 3, with t going from 0 to 1. For height 24, y 2
    // gives 0 and y 21 gives 19 / 19 = 1.
    const double t = double(y - 2) / double(height - 5);
    // The streak offset is picked by y modulo 18, so the pattern repeats every 18 rows.
    return shade(mix(kSilverTop, kSilverBottom, t), kBrushedStreaks[y % kBrushedStreaks.size()]);
}

// Dark: an outline, the blue-lit top edge and its fading glow, a body that
// darkens downwards, and a dark lower bevel.
constexpr QRgb kDarkOutline = 0x0B0C0E;
constexpr QRgb kDarkGlow = 0x24526C;
constexpr QRgb kDarkTop = ArtPalette::kLitTopEdge;
constexpr QRgb kDarkBottom = 0x272A30;
constexpr QRgb kDarkLowerBevel = ArtPalette::kLowerBevel;
constexpr QRgb kDarkLeftBevel = 0x535962;
constexpr QRgb kDarkRightBevel = 0x141619;

QColor darkRow(int y, int height)
{
    if (y == 0 || y == height - 1)
        return QColor::fromRgb(kDarkOutline);
    if (y == 1)
        return QColor::fromRgb(ArtPalette::kAccentBlue);
    if (y == 2)
        return QColor::fromRgb(kDarkGlow);
    if (y == height - 2)
        return QColor::fromRgb(kDarkLowerBevel);
    // The body rows run from y 3 to height - 3, so t is 0 at y 3 and (height - 6) / (height - 6) =
    // 1 at the last body row.
    const double t = double(y - 3) / double(height - 6);
    return mix(kDarkTop, kDarkBottom, t);
}

void paintRows(QPainter& painter, int width, int height, QColor (*row)(int, int))
{
    for (int y = 0; y < height; ++y)
        painter.fillRect(0, y, width, 1, row(y, height));
}

// The rounded ends: the outline turns the corner, the corner pixel itself is
// left out.
void clearCorners(QPainter& painter, int x, int height)
{
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear mode makes the pixel transparent whatever was painted there; source-over is restored
    // afterwards for later drawing.
    painter.fillRect(x, 0, 1, 1, Qt::transparent);
    painter.fillRect(x, height - 1, 1, 1, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

void paintSilverBody(QPainter& painter, const QSize& size)
{
    const int h = size.height();
    paintRows(painter, size.width(), h, silverRow);
    painter.fillRect(0, 1, 1, h - 2, QColor::fromRgb(kSilverOutline));
    // The highlight column covers rows 2 to h - 3, leaving the top highlight row, the lower bevel
    // and the outline rows as they are.
    painter.fillRect(1, 2, 1, h - 4, QColor::fromRgb(kSilverHighlight));
    clearCorners(painter, 0, h);
}

void paintSilverCap(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    paintRows(painter, w, h, silverRow);
    painter.fillRect(w - 2, 1, 1, h - 2, QColor::fromRgb(kSilverLowerBevel));
    painter.fillRect(w - 1, 1, 1, h - 2, QColor::fromRgb(kSilverOutline));
    clearCorners(painter, w - 1, h);
}

void paintDarkBody(QPainter& painter, const QSize& size)
{
    const int h = size.height();
    paintRows(painter, size.width(), h, darkRow);
    painter.fillRect(0, 1, 1, h - 2, QColor::fromRgb(kDarkOutline));
    painter.fillRect(1, 3, 1, h - 5, QColor::fromRgb(kDarkLeftBevel));
    clearCorners(painter, 0, h);
}

void paintDarkCap(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    paintRows(painter, w, h, darkRow);
    painter.fillRect(w - 2, 2, 1, h - 3, QColor::fromRgb(kDarkRightBevel));
    painter.fillRect(w - 1, 1, 1, h - 2, QColor::fromRgb(kDarkOutline));
    clearCorners(painter, w - 1, h);
}

} // namespace ButtonArtwork
