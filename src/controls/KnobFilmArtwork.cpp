#include "controls/KnobFilmArtwork.h"

#include "controls/ControlArtwork.h"
#include "controls/ControlPalette.h"
#include "controls/KnobTurn.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace KnobFilmArtwork {

namespace {

using KnobTurn::kFilmFrameDegrees;
using KnobTurn::kGapDegrees;
using KnobTurn::kTravelDegrees;
constexpr int kTicks = 11;

// The ring between the body and the scale: a dark groove along the whole
// travel, lit from the start of the travel to the pointer.
constexpr double kArcRadius = 16.6;
constexpr double kArcWidth = 2.2;
constexpr double kTickInnerRadius = 18.0;
constexpr double kFaceRadius = 11.6;
constexpr double kPointerInnerRadius = 3.5;
constexpr double kPointerOuterRadius = 12.6;
constexpr double kPointerWidth = 2.4;

QColor colour(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// A point at `radius` from the centre in the direction `degrees` clockwise
// from straight down (the screen's y grows downward).
QPointF along(const QPointF& centre, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return { centre.x() - radius * std::sin(a), centre.y() + radius * std::cos(a) };
}

// The painter's arcs run anticlockwise from three o'clock; straight down is
// 270 there, and our clockwise degrees count the other way.
int arcAngle(double degrees)
{
    return qRound((270.0 - degrees) * 16.0);
}

QRectF circle(const QPointF& centre, double radius)
{
    return { centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius };
}

void paintScale(QPainter& painter, const QPointF& centre)
{
    painter.setPen(QPen(colour(ControlPalette::kKnobTick), 1.1, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < kTicks; ++i) {
        const double degrees = kGapDegrees + kTravelDegrees * i / (kTicks - 1);
        painter.drawLine(along(centre, degrees, kTickInnerRadius), along(centre, degrees, kScaleOuterRadius));
    }
}

// The dark groove along the whole travel.
void paintTrack(QPainter& painter, const QPointF& centre)
{
    painter.setPen(QPen(colour(ControlPalette::kKnobTrack), kArcWidth + 0.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle(centre, kArcRadius), arcAngle(kGapDegrees), -qRound(kTravelDegrees * 16.0));
}

// The groove lit from the start of the travel to the pointer.
void paintLitArc(QPainter& painter, const QPointF& centre, double pointer)
{
    const QRectF ring = circle(centre, kArcRadius);
    const int start = arcAngle(kGapDegrees);
    const int lit = -qRound((pointer - kGapDegrees) * 16.0);
    if (lit == 0) {
        return;
    }
    painter.setPen(QPen(colour(ControlPalette::kKnobArcGlow, 150), kArcWidth + 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(ring, start, lit);
    painter.setPen(QPen(colour(ControlPalette::kKnobArcLit), kArcWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(ring, start, lit);
}

void paintBody(QPainter& painter, const QPointF& centre)
{
    painter.setPen(Qt::NoPen);
    // A soft shadow below, as if lit from above.
    painter.setBrush(colour(ControlPalette::kKnobShadow, 150));
    painter.drawEllipse(circle(centre + QPointF(0.0, 1.2), kBodyRadius + 0.3));

    // The bevel: light on the upper left, dark on the lower right.
    QLinearGradient bevel(centre + QPointF(-kBodyRadius, -kBodyRadius), centre + QPointF(kBodyRadius, kBodyRadius));
    bevel.setColorAt(0.0, colour(ControlPalette::kKnobRimLight));
    bevel.setColorAt(0.55, colour(ControlPalette::kKnobFaceBottom));
    bevel.setColorAt(1.0, colour(ControlPalette::kKnobRimDark));
    painter.setBrush(bevel);
    painter.drawEllipse(circle(centre, kBodyRadius));

    // The top of the knob, slightly domed.
    QRadialGradient face(centre, kFaceRadius, centre + QPointF(-3.5, -4.5));
    face.setColorAt(0.0, colour(ControlPalette::kKnobFaceTop));
    face.setColorAt(1.0, colour(ControlPalette::kKnobFaceBottom));
    painter.setBrush(face);
    painter.drawEllipse(circle(centre, kFaceRadius));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(ControlPalette::kKnobRimDark, 200), 0.8));
    painter.drawEllipse(circle(centre, kFaceRadius));
}

void paintPointer(QPainter& painter, const QPointF& centre, double degrees)
{
    const QPointF inner = along(centre, degrees, kPointerInnerRadius);
    const QPointF outer = along(centre, degrees, kPointerOuterRadius);
    painter.setPen(
        QPen(colour(ControlPalette::kKnobPointerShadow, 170), kPointerWidth + 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(inner, outer);
    painter.setPen(QPen(colour(ControlPalette::kKnobPointer), kPointerWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(inner, outer);
}

// The parts of a frame that turn with the pointer, over its scale and groove.
void paintTurned(QPainter& painter, const QPointF& centre, int frame)
{
    const double pointer = pointerDegrees(frame);
    paintLitArc(painter, centre, pointer);
    paintBody(painter, centre);
    paintPointer(painter, centre, pointer);
}

} // namespace

double pointerDegrees(int frame)
{
    return kGapDegrees + kFilmFrameDegrees * frame;
}

void paintFrame(QPainter& painter, const QPointF& centre, int frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintScale(painter, centre);
    paintTrack(painter, centre);
    paintTurned(painter, centre, frame);
    painter.restore();
}

void paintStrip(QPainter& painter, const QSize&)
{
    // The scale and the groove are the same in every frame and the knob
    // stands on whole pixels, so they are painted once and copied into each
    // frame before the parts that turn.
    constexpr int side = ControlArtwork::kKnobFrameSize;
    QImage still(side, side, QImage::Format_ARGB32_Premultiplied);
    still.fill(Qt::transparent);
    {
        QPainter stillPainter(&still);
        stillPainter.setRenderHint(QPainter::Antialiasing, true);
        paintScale(stillPainter, kCentre);
        paintTrack(stillPainter, kCentre);
    }
    for (int frame = 0; frame < ControlArtwork::kKnobFrames; ++frame) {
        const QPoint origin(ControlArtwork::kKnobFramePitch * frame, 0);
        painter.save();
        painter.setClipRect(QRect(origin, QSize(side, side)));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(origin, still);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintTurned(painter, QPointF(origin) + kCentre, frame);
        painter.restore();
    }
}

} // namespace KnobFilmArtwork
