#include "widgets/ArrowArtwork.h"

#include <QPainter>
#include <QPainterPath>

namespace ArrowArtwork {

namespace {

constexpr QRgb kArrowFace = 0xD4D7DC;
constexpr QRgb kArrowEdge = 0xF2F3F5;
constexpr int kShadowAlpha = 90;

// A chevron pointing right, filling the picture with a margin for its
// shadow; mirrored for the left arrow.
QPainterPath chevron(const QSize& size, bool right)
{
    const double w = size.width();
    const double h = size.height();
    const double middle = h / 2.0;
    const double thickness = w * 0.32;
    QPainterPath path;
    const auto at = [&](double x, double y) { return QPointF(right ? x : w - x, y); };
    path.moveTo(at(4.0, 3.0));
    path.lineTo(at(4.0 + thickness, 3.0));
    path.lineTo(at(w - 4.0, middle));
    path.lineTo(at(4.0 + thickness, h - 4.0));
    path.lineTo(at(4.0, h - 4.0));
    path.lineTo(at(w - 4.0 - thickness, middle));
    path.closeSubpath();
    return path;
}

void paintArrow(QPainter& painter, const QSize& size, bool right)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath path = chevron(size, right);
    // The soft shadow: the shape a little lower and to the right, twice, each
    // fainter.
    painter.setPen(Qt::NoPen);
    for (const double offset : { 2.0, 1.0 }) {
        painter.setBrush(QColor(0, 0, 0, kShadowAlpha / static_cast<int>(offset)));
        painter.drawPath(path.translated(offset, offset));
    }
    painter.setBrush(QColor::fromRgb(kArrowFace));
    painter.setPen(QPen(QColor::fromRgb(kArrowEdge), 1.0));
    painter.drawPath(path);
}

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kArrowLeft, kArrowSize }, &paintArrowLeft },
        { { kArrowRight, kArrowSize }, &paintArrowRight },
    } };
    return table;
}

} // namespace

void paintArrowLeft(QPainter& painter, const QSize& size)
{
    paintArrow(painter, size, false);
}

void paintArrowRight(QPainter& painter, const QSize& size)
{
    paintArrow(painter, size, true);
}

AS1_ARTWORK_CALLS(set);

} // namespace ArrowArtwork
