/*
 * Paints the scroll bar parts procedurally. Each part is a silver gradient edged with highlight,
 * shadow and outline, with an arrow or grip lines on top. End squares shade top to bottom and the
 * thumb shades left to right.
 */
#include "widgets/ScrollArtwork.h"

#include <QPainter>
#include <QPolygonF>

namespace ScrollArtwork {

namespace {

constexpr QRgb kOutline = 0x5A5F67;
constexpr QRgb kHighlight = 0xF7F8F9;
constexpr QRgb kLight = 0xE6E8EB;
constexpr QRgb kDark = 0xAEB2B9;
constexpr QRgb kShadow = 0x8C9097;
constexpr QRgb kArrow = 0x26292E;
constexpr QRgb kGripDark = 0x6C717A;

QColor mix(QRgb from, QRgb to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// A silver square lit from the top left: highlight on the top and left edge,
// shadow on the bottom and right, a grey outline.
void paintSilverSquare(QPainter& painter, const QSize& size, bool acrossX)
{
    const int w = size.width();
    const int h = size.height();
    const int steps = acrossX ? w : h;
    for (int i = 0; i < steps; ++i) {
        const QColor c = mix(kLight, kDark, double(i) / double(steps - 1));
        if (acrossX)
            painter.fillRect(i, 0, 1, h, c);
        else
            painter.fillRect(0, i, w, 1, c);
    }
    // Highlight and shadow sit one pixel inside the outline that drawRect then paints around the
    // outer pixel ring.
    painter.fillRect(1, 1, w - 2, 1, QColor::fromRgb(kHighlight));
    painter.fillRect(1, 1, 1, h - 2, QColor::fromRgb(kHighlight));
    painter.fillRect(1, h - 2, w - 2, 1, QColor::fromRgb(kShadow));
    painter.fillRect(w - 2, 1, 1, h - 2, QColor::fromRgb(kShadow));
    painter.setPen(QColor::fromRgb(kOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
}

void paintArrow(QPainter& painter, const QSize& size, bool up)
{
    const double cx = size.width() / 2.0;
    // The tip is 4.5 px from the pointing end and the base 5.5 px from the other end; the base
    // spans cx ± 4.5.
    const double tip = up ? 4.5 : size.height() - 4.5;
    const double base = up ? size.height() - 5.5 : 5.5;
    const QPolygonF arrow { QPointF(cx, tip), QPointF(cx - 4.5, base), QPointF(cx + 4.5, base) };
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kArrow));
    painter.drawPolygon(arrow);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

void paintTopSquare(QPainter& painter, const QSize& size)
{
    paintSilverSquare(painter, size, false);
    paintArrow(painter, size, true);
}

void paintBottomSquare(QPainter& painter, const QSize& size)
{
    paintSilverSquare(painter, size, false);
    paintArrow(painter, size, false);
}

void paintVerticalThumb(QPainter& painter, const QSize& size)
{
    paintSilverSquare(painter, size, true);
    const int w = size.width();
    const int centre = size.height() / 2;
    // Three grip lines at centre - 4, centre and centre + 4. Each is a dark pixel row over a
    // highlight row, inset 4 px from both sides.
    for (int dy : { -4, 0, 4 }) {
        painter.fillRect(4, centre + dy - 1, w - 8, 1, QColor::fromRgb(kGripDark));
        painter.fillRect(4, centre + dy, w - 8, 1, QColor::fromRgb(kHighlight));
    }
}

} // namespace ScrollArtwork
