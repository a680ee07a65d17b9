#include "widgets/LedArtwork.h"

#include "widgets/ArtPalette.h"

#include <QPainter>
#include <QRadialGradient>

namespace LedArtwork {

namespace {

struct Lamp {
    QRgb rim;
    QRgb centre; // the bright spot, up and left of the middle
    QRgb body;
    QRgb edge; // the body's colour at its rim
    QRgb highlight;
    int highlightAlpha;
};

// An unlit lamp is a dull, dark glass in a dark rim; a lit one glows from a
// bright centre and carries a sharp reflection.
void paintLamp(QPainter& painter, const QSize& size, const Lamp& lamp)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF whole(0, 0, size.width(), size.height());
    const QPointF middle = whole.center();
    const double radius = size.width() / 2.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(lamp.rim));
    painter.drawEllipse(middle, radius - 0.5, radius - 0.5);

    QRadialGradient glass(middle, radius - 1.5, middle - QPointF(radius * 0.3, radius * 0.3));
    glass.setColorAt(0.0, QColor::fromRgb(lamp.centre));
    glass.setColorAt(0.55, QColor::fromRgb(lamp.body));
    glass.setColorAt(1.0, QColor::fromRgb(lamp.edge));
    painter.setBrush(glass);
    painter.drawEllipse(middle, radius - 1.5, radius - 1.5);

    QColor shine = QColor::fromRgb(lamp.highlight);
    shine.setAlpha(lamp.highlightAlpha);
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(middle.x() - radius * 0.3, middle.y() - radius * 0.35), radius * 0.28, radius * 0.2);
}

} // namespace

void paintRedLedOff(QPainter& painter, const QSize& size)
{
    // Every channel stays within the background's brightening margin, since
    // the strips' unlit LEDs are part of the editor background.
    painter.fillRect(QRect(QPoint(), size), QColor::fromRgb(ArtPalette::kPanelInterior));
    paintLamp(
        painter, size, { ArtPalette::kLedRedUnlitRim, 0x7C2A26, ArtPalette::kLedRedUnlit, 0x44181A, 0xB07874, 110 });
}

void paintRedLedOn(QPainter& painter, const QSize& size)
{
    painter.fillRect(QRect(QPoint(), size), QColor::fromRgb(ArtPalette::kPanelInterior));
    paintLamp(painter, size, { 0x6A1A12, ArtPalette::kLedRedGlow, ArtPalette::kLedRedLit, 0xC42012, 0xFFFFFF, 230 });
}

void paintGreenLedOff(QPainter& painter, const QSize& size)
{
    paintLamp(
        painter, size, { ArtPalette::kLedGreenUnlitRim, 0x2E5234, ArtPalette::kLedGreenUnlit, 0x16281A, 0x8AA890, 90 });
}

void paintGreenLedOn(QPainter& painter, const QSize& size)
{
    paintLamp(
        painter, size, { 0x2A8A3A, ArtPalette::kLedGreenGlow, ArtPalette::kLedGreenLit, 0x30C04C, 0xFFFFFF, 230 });
}

} // namespace LedArtwork
