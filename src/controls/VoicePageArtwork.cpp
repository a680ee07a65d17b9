#include "controls/VoicePageArtwork.h"

#include "widgets/ArtPalette.h"
#include "widgets/ScrollArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace VoicePageArtwork {

namespace {

// The graph's screen: a dark recess with a faint grid, so the grey envelope
// polygon and its light outline read like a display set into the panel.
constexpr QRgb kScreenTop = 0x15181C;
constexpr QRgb kScreenBottom = 0x0B0D10;
constexpr QRgb kScreenShadow = ArtPalette::kRecess;
constexpr QRgb kGridLine = 0x20252B;
constexpr QRgb kBaseLine = 0x2C333B;
constexpr int kGridStep = 13;
// The graph's base line (level 0) and its peak line (level 127).
constexpr int kBaseLineY = 55;
constexpr int kPeakLineY = 2;

QColor colour(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

void paintEnvelopeBack(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient screen(0, 0, 0, h);
    screen.setColorAt(0.0, colour(kScreenTop));
    screen.setColorAt(1.0, colour(kScreenBottom));
    painter.fillRect(0, 0, w, h, screen);

    painter.setPen(colour(kGridLine));
    for (int x = kGridStep; x < w; x += kGridStep) {
        painter.drawLine(x, 1, x, h - 2);
    }
    for (int y = kBaseLineY - kGridStep; y > kPeakLineY; y -= kGridStep) {
        painter.drawLine(1, y, w - 2, y);
    }
    painter.setPen(colour(kBaseLine));
    painter.drawLine(1, kBaseLineY, w - 2, kBaseLineY);
    painter.drawLine(1, kPeakLineY, w - 2, kPeakLineY);

    // The recess: shadow on top and left, the panel's light below and right.
    painter.setPen(colour(kScreenShadow));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(colour(ArtPalette::kBevelLight));
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 1, w - 1, h - 1);
}

// The horizontal parts are the vertical ones turned a quarter: the top
// square becomes the left one, so its arrow points left.
void paintTurned(QPainter& painter, const QSize& size, void (*paintVertical)(QPainter&, const QSize&))
{
    const QSize upright(size.height(), size.width());
    QImage vertical(upright, QImage::Format_ARGB32_Premultiplied);
    vertical.fill(Qt::transparent);
    {
        QPainter p(&vertical);
        paintVertical(p, upright);
    }
    // Mirrored across the diagonal: x and y change places, so up becomes left.
    QTransform diagonal(0, 1, 1, 0, 0, 0);
    painter.drawImage(0, 0, vertical.transformed(diagonal));
}

void paintLeft(QPainter& painter, const QSize& size)
{
    paintTurned(painter, size, &ScrollArtwork::paintTopSquare);
}

void paintRight(QPainter& painter, const QSize& size)
{
    paintTurned(painter, size, &ScrollArtwork::paintBottomSquare);
}

// The horizontal thumb carries a white caption, so it is a dark bevelled
// body without grip lines: the text stays readable on it.
constexpr QRgb kThumbTop = 0x5A6068;
constexpr QRgb kThumbBottom = 0x30343A;
constexpr QRgb kThumbOutline = 0x101114;

void paintThumb(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient body(0, 0, 0, h);
    body.setColorAt(0.0, colour(kThumbTop));
    body.setColorAt(1.0, colour(kThumbBottom));
    painter.fillRect(0, 0, w, h, body);
    painter.setPen(colour(kThumbOutline));
    painter.drawRect(0, 0, w - 1, h - 1);
    painter.setPen(colour(ArtPalette::kBevelLight));
    painter.drawLine(1, 1, w - 2, 1);
    painter.drawLine(1, 1, 1, h - 2);
    painter.setPen(colour(ArtPalette::kBevelDark));
    painter.drawLine(2, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 2, w - 2, h - 2);
}

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kEnvelopeBack, kEnvelopeBackSize }, &paintEnvelopeBack },
        { { kScrollLeft, kScrollEndSize }, &paintLeft },
        { { kScrollRight, kScrollEndSize }, &paintRight },
        { { kScrollThumbHor, kScrollThumbHorSize }, &paintThumb },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace VoicePageArtwork
