/*
 * Paints every frame picture in code: one function per picture takes a painter and the picture's
 * size, and a static table pairs each name and size from the header with its function. The
 * display, the play button and the keyboards are built from gradients and filled shapes in the
 * panel palettes. The side cheek is written pixel by pixel into its own image, so that its grain
 * can vary per pixel. Each lit and unlit pair shares one painter with a flag, so the two states
 * differ only in colours and glow.
 */
#include "controls/PanelArtwork.h"

#include "controls/ControlPalette.h"
#include "platform/widgets/Artwork.h"
#include "widgets/ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace PanelArtwork {

namespace {

// The display glass: near black with a cold tint, so that light grey texts
// stand out as on a real display.
constexpr QRgb kGlassTop = 0x121A20;
constexpr QRgb kGlassBottom = 0x06090B;
constexpr QRgb kRecessShadow = 0x0C0D0F; // the display sits in the panel: dark above and left
constexpr double kGlassCorner = 4.0;
constexpr int kBezel = 3;

// The side cheek: a dark bar, lit a little along its outer edges.
constexpr QRgb kCheekBody = 0x23252A;
constexpr QRgb kCheekCentre = 0x1C1D21;
constexpr QRgb kCheekEdgeLight = ArtPalette::kRaisedTop;
constexpr QRgb kCheekOutline = 0x111214;
constexpr int kGrainAmplitude = 4;

// The keyboards.
constexpr QRgb kKeyGap = ArtPalette::kOutline;
constexpr QRgb kNaturalTop = 0x9DA3AB;
constexpr QRgb kNaturalBottom = 0x6A7078;
constexpr QRgb kSharp = 0x141518;
constexpr QRgb kSharpTop = 0x34373D;
constexpr QRgb kLitNaturalTop = 0x9ADDFB;
constexpr QRgb kLitSharp = 0x0D3850;
constexpr QRgb kLitSharpTop = 0x2A6F92;
// Keys 0 to 127; at 25 px an octave, the right edge of key 127 rounds to 268, inside the 269-px
// picture.
constexpr int kKeysShown = 128;
constexpr int kNotesPerOctave = 12;
constexpr int kNaturalsPerOctave = 7;
constexpr int kSharpHeight = 11;
// The naturals' places within an octave, by note; -1 for a sharp.
constexpr int kNaturalPlace[kNotesPerOctave] = { 0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6 };

QColor colour(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// A small deterministic hash, so that the grain is the same on every run.
int grain(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U;
    h ^= h >> 13;
    h *= 0x5BD1E995U;
    h ^= h >> 15;
    // h % 9 is 0..8, so the result is -4..4; for example, a hash of 20 gives 20 % 9 - 4 = -2.
    return static_cast<int>(h % (2 * kGrainAmplitude + 1)) - kGrainAmplitude;
}

// --- the program display ---

void paintProgramDisplay(QPainter& painter, const QSize& size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF whole(0, 0, size.width(), size.height());

    // The recess: shadow on top and left, the panel's light catching the
    // lower and right edges.
    painter.setPen(Qt::NoPen);
    // Three nested shapes make the recess. The light one is full size; the shadow one is 1 px
    // shorter at the right and bottom, so the light shows only there. The gap colour is inset 1 px
    // all round, so the shadow shows only along the top and left.
    painter.setBrush(colour(ArtPalette::kBevelLight));
    painter.drawRoundedRect(whole, kGlassCorner + 2, kGlassCorner + 2);
    painter.setBrush(colour(kRecessShadow));
    painter.drawRoundedRect(whole.adjusted(0, 0, -1, -1), kGlassCorner + 2, kGlassCorner + 2);
    painter.setBrush(colour(ArtPalette::kPanelGap));
    painter.drawRoundedRect(whole.adjusted(1, 1, -1, -1), kGlassCorner + 1, kGlassCorner + 1);

    // On the 242x66 picture the glass spans 236x60, leaving a 3-px bezel in the gap colour.
    const QRectF glass = whole.adjusted(kBezel, kBezel, -kBezel, -kBezel);
    QLinearGradient depth(glass.topLeft(), glass.bottomLeft());
    depth.setColorAt(0.0, colour(kGlassTop));
    depth.setColorAt(1.0, colour(kGlassBottom));
    painter.setBrush(depth);
    painter.drawRoundedRect(glass, kGlassCorner, kGlassCorner);

    // The pixel rows of an emulated display, barely there.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off so that each 1-px row lands on whole pixels; a row is drawn on every
    // second pixel row, inset 2 px from each side.
    for (int y = static_cast<int>(glass.top()) + 1; y < glass.bottom() - 1; y += 2) {
        painter.fillRect(QRectF(glass.left() + 2, y, glass.width() - 4, 1), colour(0x000000, 40));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);

    // A faint sheen across the upper left of the glass.
    QPainterPath sheen;
    sheen.moveTo(glass.left() + 1, glass.top() + 1);
    sheen.lineTo(glass.left() + glass.width() * 0.62, glass.top() + 1);
    sheen.lineTo(glass.left() + glass.width() * 0.38, glass.top() + glass.height() * 0.48);
    sheen.lineTo(glass.left() + 1, glass.top() + glass.height() * 0.48);
    sheen.closeSubpath();
    QLinearGradient light(glass.topLeft(), QPointF(glass.left() + glass.width() * 0.5, glass.bottom()));
    light.setColorAt(0.0, colour(0xFFFFFF, 22));
    light.setColorAt(1.0, colour(0xFFFFFF, 0));
    // Clipping to the glass's rounded outline keeps the sheen inside the glass; clipping is
    // switched off again before the edge line.
    painter.setClipPath([&] {
        QPainterPath clip;
        clip.addRoundedRect(glass, kGlassCorner, kGlassCorner);
        return clip;
    }());
    painter.fillPath(sheen, light);
    painter.setClipping(false);

    // The glass's edge catching the light along its bottom.
    painter.setPen(QPen(colour(0xFFFFFF, 18), 1.0));
    // The line stops kGlassCorner short of each end so that it stays off the rounded corners; the
    // half-pixel offset centres the 1-px pen on one pixel row.
    painter.drawLine(QPointF(glass.left() + kGlassCorner, glass.bottom() - 0.5),
        QPointF(glass.right() - kGlassCorner, glass.bottom() - 0.5));
}

// --- the play button ---

void paintPlayButton(QPainter& painter, const QSize& size, bool running)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    constexpr double kCorner = 5.0;
    const QRectF whole(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ControlPalette::kButtonOutline));
    painter.drawRoundedRect(whole, kCorner, kCorner);
    QLinearGradient body(0, 1, 0, size.height() - 1);
    body.setColorAt(0.0, colour(ControlPalette::kButtonTop));
    body.setColorAt(1.0, colour(ControlPalette::kButtonBottom));
    painter.setBrush(body);
    // The face is inset 1 px on three sides and 1.5 px at the bottom, so the outline shows thicker
    // along the bottom.
    const QRectF face = whole.adjusted(1.0, 1.0, -1.0, -1.5);
    painter.drawRoundedRect(face, kCorner - 1, kCorner - 1);
    painter.setPen(QPen(colour(ControlPalette::kButtonHighlight, 180), 1.0));
    painter.drawLine(QPointF(face.left() + 3.5, face.top() + 0.5), QPointF(face.right() - 3.5, face.top() + 0.5));

    // The lens with the play sign in it.
    const QRectF lens(size.width() * 0.22, size.height() * 0.2, size.width() * 0.56, size.height() * 0.6);
    const QPointF middle = lens.center();
    // The halo covers the whole face before the lens window is drawn opaque over it, so only the
    // glow around the lens stays visible.
    if (running) {
        QRadialGradient halo(middle, lens.width() * 0.8);
        halo.setColorAt(0.0, colour(ControlPalette::kGreenLit, 150));
        halo.setColorAt(1.0, colour(ControlPalette::kGreenLit, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawRoundedRect(face, kCorner - 1, kCorner - 1);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ControlPalette::kLampWindow));
    painter.drawRoundedRect(lens.adjusted(-1.0, -1.0, 1.0, 1.0), 4.0, 4.0);
    QLinearGradient glass(lens.topLeft(), lens.bottomLeft());
    if (running) {
        glass.setColorAt(0.0, colour(ControlPalette::kGreenLit).darker(260));
        glass.setColorAt(1.0, colour(ControlPalette::kGreenLit).darker(420));
    } else {
        glass.setColorAt(0.0, colour(ControlPalette::kGreenUnlitEdge).lighter(120));
        glass.setColorAt(1.0, colour(ControlPalette::kLampWindow));
    }
    painter.setBrush(glass);
    painter.drawRoundedRect(lens, 3.5, 3.5);

    // The triangle's height is 62% of the lens and its width is 90% of that height; its base
    // stands 0.4 w left of the centre and its tip 0.6 w right. On 56x40, h = 14.88 and w is about
    // 13.39.
    const double h = lens.height() * 0.62;
    const double w = h * 0.9;
    QPainterPath sign;
    sign.moveTo(middle.x() - w * 0.4, middle.y() - h / 2);
    sign.lineTo(middle.x() + w * 0.6, middle.y());
    sign.lineTo(middle.x() - w * 0.4, middle.y() + h / 2);
    sign.closeSubpath();
    QLinearGradient signLight(0, middle.y() - h / 2, 0, middle.y() + h / 2);
    if (running) {
        signLight.setColorAt(0.0, colour(ControlPalette::kGreenHot));
        signLight.setColorAt(0.5, colour(ControlPalette::kGreenLit));
        signLight.setColorAt(1.0, colour(ControlPalette::kGreenLit).darker(125));
    } else {
        signLight.setColorAt(0.0, colour(ControlPalette::kGreenUnlit).lighter(190));
        signLight.setColorAt(1.0, colour(ControlPalette::kGreenUnlit).lighter(120));
    }
    painter.fillPath(sign, signLight);

    // The reflection on the lens.
    painter.setBrush(colour(0xFFFFFF, running ? 70 : 28));
    painter.drawRoundedRect(
        QRectF(lens.left() + 3.0, lens.top() + 1.5, lens.width() - 6.0, lens.height() * 0.22), 1.5, 1.5);
}

void paintPlayOff(QPainter& painter, const QSize& size)
{
    paintPlayButton(painter, size, false);
}

void paintPlayOn(QPainter& painter, const QSize& size)
{
    paintPlayButton(painter, size, true);
}

// --- the side cheek ---

QRgb shifted(QRgb base, int amount)
{
    const auto channel = [&](int c) { return std::clamp(c + amount, 0, 255); };
    return qRgb(channel(qRed(base)), channel(qGreen(base)), channel(qBlue(base)));
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Linear blend per channel: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the rounded
    // midpoint.
    const auto channel = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

void paintSideCheek(QPainter& painter, const QSize& size)
{
    QImage cheek(size, QImage::Format_RGB32);
    const int last = size.width() - 1;
    for (int x = 0; x < size.width(); ++x) {
        // Across the bar: outline, a lit edge, the body darkening towards the
        // middle, and the same mirrored.
        const int fromEdge = std::min(x, last - x);
        QRgb column;
        if (fromEdge == 0) {
            column = kCheekOutline;
        } else if (fromEdge == 1) {
            column = kCheekEdgeLight;
        } else {
            // Pixels 2 to 8 from an edge shade from body to centre: fromEdge 2 gives t 0, 5 gives
            // 0.5, and 8 or more gives 1. On the 20-px cheek, fromEdge is at most 9.
            const double towardsMiddle = std::min(1.0, (fromEdge - 2) / 6.0);
            column = mix(kCheekBody, kCheekCentre, towardsMiddle);
        }
        // A fine brushed streak per column.
        column = shifted(column, grain(x, 0) / 2);
        auto* line = reinterpret_cast<QRgb*>(cheek.bits());
        for (int y = 0; y < size.height(); ++y) {
            // Each line holds bytesPerLine / 4 pixels, since a pixel takes 4 bytes. The outline
            // column keeps only its column streak; every other pixel adds a grain of -2..2 on top,
            // which is grain's -4..4 halved.
            line[y * (cheek.bytesPerLine() / 4) + x] = fromEdge == 0 ? column : shifted(column, grain(x, y) / 2);
        }
    }
    painter.drawImage(0, 0, cheek);
}

// --- the keyboards ---

double naturalWidth()
{
    return static_cast<double>(kKeyboardOctaveWidth) / kNaturalsPerOctave;
}

void paintKeyboard(QPainter& painter, const QSize& size, bool lit)
{
    // The gap colour goes down first; each natural is 1 px narrower than its slot and stops one
    // row above the bottom, leaving dark seams and a dark base row.
    painter.fillRect(QRect(QPoint(), size), colour(kKeyGap));
    const double step = naturalWidth();
    const int keyBottom = size.height() - 1;

    QLinearGradient natural(0, 0, 0, keyBottom);
    natural.setColorAt(0.0, colour(lit ? kLitNaturalTop : kNaturalTop));
    natural.setColorAt(1.0, colour(lit ? ControlPalette::kKnobArcGlow : kNaturalBottom));
    for (int key = 0; key < kKeysShown; ++key) {
        const int place = kNaturalPlace[key % kNotesPerOctave];
        if (place < 0) {
            continue;
        }
        // Key 14 is the second natural of octave 1: left = 25 + 3.571 = 28.57, so x0 is 29, x1 is
        // 32 and the key is 2 px wide. Rounding from the exact left keeps the octaves exactly 25
        // px apart.
        const double left = (key / kNotesPerOctave) * kKeyboardOctaveWidth + place * step;
        const int x0 = static_cast<int>(std::lround(left));
        const int x1 = static_cast<int>(std::lround(left + step));
        painter.fillRect(QRect(x0, 0, std::max(1, x1 - x0 - 1), keyBottom), natural);
    }
    for (int key = 0; key < kKeysShown; ++key) {
        const int note = key % kNotesPerOctave;
        if (kNaturalPlace[note] >= 0) {
            continue;
        }
        // A sharp stands over the boundary of the naturals beside it.
        const double boundary = (key / kNotesPerOctave) * kKeyboardOctaveWidth + kNaturalPlace[note + 1] * step;
        const int x0 = static_cast<int>(std::lround(boundary - 1.0));
        painter.fillRect(QRect(x0, 0, 2, kSharpHeight), colour(lit ? kLitSharp : kSharp));
        painter.fillRect(QRect(x0, kSharpHeight - 2, 2, 1), colour(lit ? kLitSharpTop : kSharpTop));
    }
}

void paintKeyboardDark(QPainter& painter, const QSize& size)
{
    paintKeyboard(painter, size, false);
}

void paintKeyboardLit(QPainter& painter, const QSize& size)
{
    paintKeyboard(painter, size, true);
}

ArtworkSet& set()
{
    // Built on the first call and then kept; both keyboard pictures share one size.
    static ArtworkSet table { {
        { { kProgramDisplay, kProgramDisplaySize }, &paintProgramDisplay },
        { { kPlayOff, kPlaySize }, &paintPlayOff },
        { { kPlayOn, kPlaySize }, &paintPlayOn },
        { { kSideCheek, kSideCheekSize }, &paintSideCheek },
        { { kKeyboardDark, kKeyboardSize }, &paintKeyboardDark },
        { { kKeyboardLit, kKeyboardSize }, &paintKeyboardLit },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace PanelArtwork
