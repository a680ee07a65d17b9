#include "generators/engine/controls/MorphPicArtwork.h"

#include "widgets/ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>

namespace MorphPicArtwork {

namespace {

constexpr QRgb kGlassTop = 0x101A20;
constexpr QRgb kGlassBottom = 0x0A1014;
constexpr QRgb kGridLine = 0x1C2C34;
constexpr QRgb kCentreLine = 0x2F4A58;
constexpr int kGridStep = 10;
// The pad's square is the picture's left 170 pixels: its centre lines sit at 85.
constexpr int kPadCentre = 85;

} // namespace

void paintMorphPic(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    QLinearGradient glass(0, 0, 0, h);
    glass.setColorAt(0.0, QColor::fromRgb(kGlassTop));
    glass.setColorAt(1.0, QColor::fromRgb(kGlassBottom));
    painter.fillRect(QRect(0, 0, w, h), glass);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor::fromRgb(kGridLine));
    for (int x = kGridStep; x < w; x += kGridStep)
        painter.drawLine(x, 0, x, h - 1);
    for (int y = kGridStep; y < h; y += kGridStep)
        painter.drawLine(0, y, w - 1, y);

    // The graph's middle value (64) and the pad's cross hairs.
    painter.setPen(QColor::fromRgb(kCentreLine));
    painter.drawLine(0, 64, w - 1, 64);
    painter.drawLine(kPadCentre, 0, kPadCentre, h - 1);
    painter.drawLine(0, kPadCentre, w - 1, kPadCentre);

    // A thin bezel, as the glass sits in the panel.
    painter.setPen(QColor::fromRgb(ArtPalette::kBevelDark));
    painter.drawRect(0, 0, w - 1, h - 1);
}

} // namespace MorphPicArtwork
