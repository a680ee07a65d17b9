/*
 * Paints the parameter controls' pictures with QPainter and lists each one in a single table under
 * its file name and size. One routine draws the display glass for both halves of the value box,
 * each half pushing the rounded shape past its own cut edge. Another routine draws every lamp
 * button from an amber or green colour set, and a third draws the two-zone lamps. The knob strip's
 * painter comes from KnobFilmArtwork, and the table is handed to AS1_ARTWORK_CALLS.
 */
#include "controls/ControlArtwork.h"

#include "controls/ControlPalette.h"
#include "controls/KnobFilmArtwork.h"
#include "platform/widgets/Artwork.h"
#include "widgets/ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ControlArtwork {

namespace {

// Wide enough for the widest value box, the global alternate tuning (140).
constexpr QSize kLabelBoxLeftSize { 160, 18 };
constexpr QSize kLabelBoxRightSize { 14, 18 };
constexpr QSize kLampSize { 40, 23 };
constexpr QSize kArpLampSize { 42, 25 };
constexpr QSize kRectLedSize { 20, 12 };

constexpr double kDisplayCorner = 4.0;
constexpr double kButtonCorner = 3.5;

// Returns the RGB value with the given alpha: 255 is fully opaque and 0 fully transparent.
QColor colour(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// --- value display boxes ---

// The display is recessed into the panel: a dark outline, the light
// catching its lower edge, a dark glass whose top is a little lighter. The
// box runs on past `shape` where it is cut, so the left and right pictures
// meet without a seam.
void paintDisplay(QPainter& painter, const QRectF& shape, const QSize& size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    // The lower-edge shape starts 1 px down and the outline stops 1 px short of the bottom. So
    // only a 1-px line of the lower-edge colour shows along the bottom.
    painter.setBrush(colour(ControlPalette::kDisplayLowerEdge));
    painter.drawRoundedRect(shape.adjusted(0, 1, 0, 0), kDisplayCorner, kDisplayCorner);
    painter.setBrush(colour(ControlPalette::kDisplayOutline));
    painter.drawRoundedRect(shape.adjusted(0, 0, 0, -1), kDisplayCorner, kDisplayCorner);

    // The gradient runs from y 1 to height - 2, matching the glass's inset. The glass sits 1 px
    // inside on the left, top and right and 2 px at the bottom, keeping the outline and the lower
    // edge visible around it.
    QLinearGradient glass(0, 1, 0, size.height() - 2);
    glass.setColorAt(0.0, colour(ControlPalette::kDisplayTop));
    glass.setColorAt(1.0, colour(ControlPalette::kDisplayBottom));
    painter.setBrush(glass);
    painter.drawRoundedRect(shape.adjusted(1, 1, -1, -2), kDisplayCorner - 1, kDisplayCorner - 1);
}

// For the 160 x 18 box the shape is 168 wide, so its right corners (radius 4) fall outside the
// picture and the cut edge is square.
void paintLabelBoxLeft(QPainter& painter, const QSize& size)
{
    // Rounded on the left; the right end lies beyond the picture.
    paintDisplay(painter, QRectF(0, 0, size.width() + 2 * kDisplayCorner, size.height()), size);
}

void paintLabelBoxRight(QPainter& painter, const QSize& size)
{
    // The display's left part lies under this end, cut square; the panel's
    // colour in the corners keeps this end round.
    painter.fillRect(QRect(QPoint(), size), colour(ArtPalette::kPanelInterior));
    // For the 14-px end the shape spans x -8 to 14. Its left corners fall outside the picture and
    // its right corners stay inside.
    paintDisplay(painter, QRectF(-2 * kDisplayCorner, 0, size.width() + 2 * kDisplayCorner, size.height()), size);

    // The arrow that says the value comes from a menu.
    const double middle = (size.width() + 1) / 2.0;
    QPainterPath arrow;
    arrow.moveTo(middle - 3.0, 7.0);
    arrow.lineTo(middle + 3.0, 7.0);
    arrow.lineTo(middle, 10.5);
    arrow.closeSubpath();
    painter.fillPath(arrow, colour(ControlPalette::kDisplayArrow));
}

// --- lamp buttons ---

struct LampColours {
    // unlit lightened by 30% and unlitEdge form the dark glass's top and bottom. hot tops the lit
    // glass, lit fills its middle and, darkened, its bottom, and lit also tints the halo.
    QRgb unlit;
    QRgb unlitEdge;
    QRgb lit;
    QRgb hot;
};

// A dark push button with a lamp window across its middle. The lit lamp
// glows from a hot centre and throws its light on the button around it.
void paintLampButton(QPainter& painter, const QSize& size, const LampColours& lamp, bool lit)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset puts the antialiased outline's edges on pixel centres.
    const QRectF whole(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ControlPalette::kButtonOutline));
    painter.drawRoundedRect(whole, kButtonCorner, kButtonCorner);

    QLinearGradient body(0, 1, 0, size.height() - 1);
    body.setColorAt(0.0, colour(ControlPalette::kButtonTop));
    body.setColorAt(1.0, colour(ControlPalette::kButtonBottom));
    painter.setBrush(body);
    // The face sits 1 px inside the outline and 1.5 px inside at the bottom, so a slightly thicker
    // dark rim shows below it.
    const QRectF face = whole.adjusted(1.0, 1.0, -1.0, -1.5);
    painter.drawRoundedRect(face, kButtonCorner - 1, kButtonCorner - 1);

    painter.setPen(QPen(colour(ControlPalette::kButtonHighlight, 180), 1.0));
    painter.drawLine(QPointF(face.left() + 2.5, face.top() + 0.5), QPointF(face.right() - 2.5, face.top() + 0.5));

    // Example: the 40 x 23 lamp has a window of 24.8 x 7.82. Centring it and lifting it 0.5 px
    // puts it at left 7.6, top 7.09.
    const double windowWidth = size.width() * 0.62;
    const double windowHeight = size.height() * 0.34;
    const QRectF window(
        (size.width() - windowWidth) / 2.0, (size.height() - windowHeight) / 2.0 - 0.5, windowWidth, windowHeight);
    const QPointF middle = window.center();

    if (lit) {
        // The glow fills the whole face, fading from alpha 150 at the window's centre to 0 at a
        // radius of 0.75 of the window width (18.6 px for the 40-px button).
        QRadialGradient halo(middle, windowWidth * 0.75);
        halo.setColorAt(0.0, colour(lamp.lit, 150));
        halo.setColorAt(1.0, colour(lamp.lit, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawRoundedRect(face, kButtonCorner - 1, kButtonCorner - 1);
    }

    // The dark frame is drawn after the halo so the glow does not cover the window's 1-px border.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ControlPalette::kLampWindow));
    painter.drawRoundedRect(window.adjusted(-1.0, -1.0, 1.0, 1.0), 2.5, 2.5);

    QLinearGradient glass(window.topLeft(), window.bottomLeft());
    if (lit) {
        glass.setColorAt(0.0, colour(lamp.hot));
        glass.setColorAt(0.45, colour(lamp.lit));
        glass.setColorAt(1.0, colour(lamp.lit).darker(130));
    } else {
        glass.setColorAt(0.0, colour(lamp.unlit).lighter(130));
        glass.setColorAt(1.0, colour(lamp.unlitEdge));
    }
    painter.setBrush(glass);
    painter.drawRoundedRect(window, 2.0, 2.0);

    // The reflection on the glass.
    painter.setBrush(colour(0xFFFFFF, lit ? 150 : 40));
    // The reflection is a strip over the top 28% of the window, inset 2 px on each side. It is
    // brighter when the lamp is lit (alpha 150) than when unlit (40).
    painter.drawRoundedRect(
        QRectF(window.left() + 2.0, window.top() + 1.0, window.width() - 4.0, window.height() * 0.28), 1.0, 1.0);
}

// The normal lamp buttons use the amber set; the arpeggiator's larger lamp uses the green set.
const LampColours kAmber { ControlPalette::kAmberUnlit, ControlPalette::kAmberUnlitEdge, ControlPalette::kAmberLit,
    ControlPalette::kAmberHot };
const LampColours kGreen { ControlPalette::kGreenUnlit, ControlPalette::kGreenUnlitEdge, ControlPalette::kGreenLit,
    ControlPalette::kGreenHot };

void paintLampOff(QPainter& painter, const QSize& size)
{
    paintLampButton(painter, size, kAmber, false);
}

void paintLampOn(QPainter& painter, const QSize& size)
{
    paintLampButton(painter, size, kAmber, true);
}

void paintArpLampOff(QPainter& painter, const QSize& size)
{
    paintLampButton(painter, size, kGreen, false);
}

void paintArpLampOn(QPainter& painter, const QSize& size)
{
    paintLampButton(painter, size, kGreen, true);
}

// --- the two-zone selector's lamps ---

void paintRectLed(QPainter& painter, const QSize& size, bool lit)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Filling with the panel colour first makes the LED's rounded corners show the panel rather
    // than transparency.
    painter.fillRect(QRect(QPoint(), size), colour(ArtPalette::kPanelInterior));
    const QRectF whole(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ArtPalette::kLedRedUnlitRim));
    painter.drawRoundedRect(whole, 2.0, 2.0);
    QLinearGradient glass(0, 1, 0, size.height() - 1);
    // Lit glass shades from the glow colour at the top through the lit colour to a darker lit
    // colour at the bottom. Unlit glass runs from a lightened unlit colour to the rim colour.
    if (lit) {
        glass.setColorAt(0.0, colour(ArtPalette::kLedRedGlow));
        glass.setColorAt(0.5, colour(ArtPalette::kLedRedLit));
        glass.setColorAt(1.0, colour(ArtPalette::kLedRedLit).darker(140));
    } else {
        glass.setColorAt(0.0, colour(ArtPalette::kLedRedUnlit).lighter(125));
        glass.setColorAt(1.0, colour(ArtPalette::kLedRedUnlitRim));
    }
    painter.setBrush(glass);
    painter.drawRoundedRect(whole.adjusted(1.0, 1.0, -1.0, -1.0), 1.5, 1.5);
}

void paintRectLedOff(QPainter& painter, const QSize& size)
{
    paintRectLed(painter, size, false);
}

void paintRectLedOn(QPainter& painter, const QSize& size)
{
    paintRectLed(painter, size, true);
}

ArtworkSet& set()
{
    // Built on the first call and kept for the run. Each entry pairs a file name and its size with
    // the routine that paints it, and the sizes are those of the constants above.
    static ArtworkSet table { {
        { { kKnobFilm, kKnobFilmSize }, &KnobFilmArtwork::paintStrip },
        { { kLabelBoxLeft, kLabelBoxLeftSize }, &paintLabelBoxLeft },
        { { kLabelBoxRight, kLabelBoxRightSize }, &paintLabelBoxRight },
        { { kLampOff, kLampSize }, &paintLampOff },
        { { kLampOn, kLampSize }, &paintLampOn },
        { { kArpLampOff, kArpLampSize }, &paintArpLampOff },
        { { kArpLampOn, kArpLampSize }, &paintArpLampOn },
        { { kRectLedOff, kRectLedSize }, &paintRectLedOff },
        { { kRectLedOn, kRectLedSize }, &paintRectLedOn },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace ControlArtwork
