#include "widgets/EditorBackgroundArtwork.h"

#include "platform/widgets/Brightness.h"
#include "widgets/ArtPalette.h"
#include "widgets/EditorArtLayout.h"
#include "widgets/PanelTextLayout.h"
#include "widgets/WidgetArtwork.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace EditorBackgroundArtwork {

namespace {

using ArtPalette::beforeBrightening;

QColor art(QRgb shown)
{
    return beforeBrightening(shown);
}

// A raised panel: a dark seam around it, a light top and left edge, a dark
// bottom and right edge, the plain interior.
void paintPanel(QPainter& painter, const QRect& slice)
{
    painter.fillRect(slice, art(ArtPalette::kPanelGap));
    const QRect inner = slice.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, art(ArtPalette::kPanelInterior));
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, art(ArtPalette::kBevelLight));
    painter.fillRect(inner.left(), inner.top(), 1, inner.height(), art(ArtPalette::kBevelLight));
    painter.fillRect(inner.left() + 1, inner.bottom(), inner.width() - 1, 1, art(ArtPalette::kBevelDark));
    painter.fillRect(inner.right(), inner.top() + 1, 1, inner.height() - 1, art(ArtPalette::kBevelDark));
}

void paintText(QPainter& painter, const PanelTextLayout::Text& text, QRgb colour)
{
    painter.setFont(text.font);
    painter.setPen(art(colour));
    painter.drawText(text.baselineLeft, text.text);
}

// The unlit LEDs of the strips that Back_Module does not light: drawn so
// that the start-up brightening turns them into the LED picture itself.
void paintUnlitStripLeds(QPainter& painter)
{
    const QImage unlit
        = adjustBrightness(WidgetArtwork::picture(WidgetArtwork::kPanelLedOff), -ArtPalette::kBackgroundBrightening);
    for (const EditorArtLayout::Strip& strip : EditorArtLayout::strips()) {
        if (strip.kind != ControlKind::GlideModeStrip && strip.kind != ControlKind::LfoShapeStrip)
            continue;
        for (const QPoint& led : strip.ledPlaces)
            painter.drawImage(strip.onArtwork.topLeft() + led, unlit);
    }
}

void paintKnobArc(QPainter& painter, const QSize& size, bool leftToRight)
{
    painter.fillRect(QRect(QPoint(), size), art(ArtPalette::kPanelInterior));
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QPointF centre(kKnobCentreX, kKnobCentreY);
    constexpr double kRadius = 24.0;
    constexpr double kStartDegrees = 225.0; // lower left, the knob's lowest value
    constexpr double kSpanDegrees = -270.0; // clockwise to the lower right
    const QRectF circle(centre.x() - kRadius, centre.y() - kRadius, 2 * kRadius, 2 * kRadius);

    // A faint track along the whole travel ...
    QPen track(art(ArtPalette::kBevelDark), 3.0, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(track);
    painter.drawArc(circle, int(kStartDegrees * 16), int(kSpanDegrees * 16));

    // ... and over it the light, dim where the filter is open and full where
    // it closes.
    // Conical gradients run anticlockwise from their start angle; each starts
    // at the end where the filter closes.
    QConicalGradient light(centre, leftToRight ? -45.0 : 225.0);
    const QColor full = art(ArtPalette::kAccentBlue);
    QColor dim = full;
    dim.setAlpha(40);
    if (leftToRight) {
        light.setColorAt(0.0, full); // lower right
        light.setColorAt(0.75, dim); // lower left, after 270 degrees
        light.setColorAt(1.0, dim);
    } else {
        light.setColorAt(0.0, full); // lower left
        light.setColorAt(0.25, dim); // lower right, across the open bottom
        light.setColorAt(1.0, full);
    }
    painter.setPen(QPen(QBrush(light), 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, int(kStartDegrees * 16), int(kSpanDegrees * 16));

    // An arrow head at the closing end shows the direction.
    const double endDegrees = leftToRight ? kStartDegrees + kSpanDegrees : kStartDegrees;
    const double a = qDegreesToRadians(endDegrees);
    const QPointF tip(centre.x() + kRadius * std::cos(a), centre.y() - kRadius * std::sin(a));
    // Tangent in the direction of travel (clockwise for left to right).
    const double sign = leftToRight ? -1.0 : 1.0;
    const QPointF along(-std::sin(a) * sign, -std::cos(a) * sign);
    const QPointF across(std::cos(a), -std::sin(a));
    QPainterPath head;
    head.moveTo(tip + along * 4.0);
    head.lineTo(tip - along * 1.5 + across * 3.0);
    head.lineTo(tip - along * 1.5 - across * 3.0);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.fillPath(head, full);
}

} // namespace

void paintEditorBack(QPainter& painter, const QSize& size)
{
    painter.fillRect(QRect(QPoint(), size), art(ArtPalette::kPanelGap));
    for (const EditorArtLayout::Group& group : EditorArtLayout::groups()) {
        const QRect slice = EditorArtLayout::slice(group.number);
        if (!slice.isEmpty())
            paintPanel(painter, slice);
    }

    const PanelTextLayout layout = PanelTextLayout::compute();
    for (const QRect& mark : layout.titleMarks())
        painter.fillRect(mark, art(ArtPalette::kAccentBlue));
    for (const PanelTextLayout::Text& title : layout.titles())
        paintText(painter, title, ArtPalette::kTitleText);
    for (const PanelTextLayout::Text& caption : layout.captions())
        paintText(painter, caption, ArtPalette::kCaptionText);
    for (const PanelTextLayout::Text& name : layout.valueNames())
        paintText(painter, name, ArtPalette::kValueText);

    paintUnlitStripLeds(painter);
}

void paintPanelTexture(QPainter& painter, const QSize& size)
{
    painter.fillRect(QRect(QPoint(), size), art(ArtPalette::kPanelInterior));
}

void paintHighPassKnobBack(QPainter& painter, const QSize& size)
{
    paintKnobArc(painter, size, true);
}

void paintLowPassKnobBack(QPainter& painter, const QSize& size)
{
    paintKnobArc(painter, size, false);
}

} // namespace EditorBackgroundArtwork
