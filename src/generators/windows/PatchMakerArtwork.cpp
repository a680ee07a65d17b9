#include "generators/windows/PatchMakerArtwork.h"

#include "widgets/ArtPalette.h"

#include <QPainter>
#include <QPainterPath>

namespace PatchMakerArtwork {

namespace {

// Open: a grey body that reads as unlit on the panel. Closed: a lit amber
// body, the colour of a lamp that is on, under a bright shackle.
constexpr QRgb kOpenBody = 0x5E636B;
constexpr QRgb kOpenBodyRim = 0x3A3D42;
constexpr QRgb kOpenShackle = 0x8B9099;
constexpr QRgb kClosedBody = 0xFFB02E;
constexpr QRgb kClosedBodyRim = 0xA86A10;
constexpr QRgb kClosedShackle = ArtPalette::kBrightTitle;
constexpr QRgb kKeyhole = ArtPalette::kPanelGap;

// The body fills the lower half of a frame; the shackle is a U above it.
constexpr QRectF kBody { 1.5, 5.5, 9.0, 6.0 };
constexpr double kShackleLeft = 3.5;
constexpr double kShackleRight = 8.5;
constexpr double kShackleTop = 1.0;
constexpr double kShackleFoot = 6.0;
// How far the open shackle stands raised; its right leg then ends in the air.
constexpr double kOpenLift = 2.0;
constexpr double kOpenRightLegShort = 2.5;

void paintPadlock(QPainter& g, double left, bool closed)
{
    const double lift = closed ? 0.0 : kOpenLift;
    const double top = kShackleTop - (closed ? 0.0 : 1.0);
    const double radius = (kShackleRight - kShackleLeft) / 2.0;
    QPainterPath shackle;
    shackle.moveTo(left + kShackleLeft, kShackleFoot - lift);
    shackle.lineTo(left + kShackleLeft, top + radius);
    shackle.arcTo(QRectF(left + kShackleLeft, top, 2.0 * radius, 2.0 * radius), 180.0, -180.0);
    shackle.lineTo(left + kShackleRight, kShackleFoot - lift - (closed ? 0.0 : kOpenRightLegShort));
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor::fromRgb(closed ? kClosedShackle : kOpenShackle), 1.4, Qt::SolidLine, Qt::FlatCap));
    g.drawPath(shackle);

    g.setPen(QPen(QColor::fromRgb(closed ? kClosedBodyRim : kOpenBodyRim), 1.0));
    g.setBrush(QColor::fromRgb(closed ? kClosedBody : kOpenBody));
    g.drawRoundedRect(kBody.translated(left, 0.0), 1.2, 1.2);

    g.setPen(Qt::NoPen);
    g.setBrush(QColor::fromRgb(kKeyhole));
    g.drawEllipse(QPointF(left + 6.0, 8.2), 1.0, 1.0);
    g.drawRect(QRectF(left + 5.6, 8.2, 0.8, 2.0));
}

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kLockButton, kLockButtonSize }, &paintLockButton },
    } };
    return table;
}

} // namespace

void paintLockButton(QPainter& painter, const QSize& size)
{
    painter.fillRect(QRect(QPoint(), size), Qt::transparent);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintPadlock(painter, 0.0, false);
    paintPadlock(painter, kLockFrame, true);
}

AS1_ARTWORK_CALLS(set);

} // namespace PatchMakerArtwork
