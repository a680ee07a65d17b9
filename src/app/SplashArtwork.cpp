/*
 * Paints the splash and About panel picture and its transparency mask, both registered at kSize in
 * one artwork set. paintSplash draws the layers in a fixed order, so each later layer covers the
 * earlier ones: body, title, credits display, sequencer LEDs, knob row, then foot. Almost every
 * position is a fixed pixel constant from the panel's top-left. Only the body, the groove lengths,
 * the screws and the mask follow the size passed in. The grain hash makes the brushed texture come
 * out the same on every run.
 */
#include "app/SplashArtwork.h"

#include "editor/EditXWindow.h"
#include "model/SynthName.h"
#include "platform/widgets/Artwork.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <cstdint>

namespace SplashArtwork {

namespace {

// The outer outline and the rim use this radius, the rim 1.5 smaller, so their curves stay
// parallel.
constexpr double kCornerRadius = 12.0;

// The panel: a little lighter than the editor's group panels, so that it
// stands out against the veil over the main window.
constexpr QRgb kBodyTop = ArtPalette::kRaisedTop;
constexpr QRgb kBodyBottom = 0x25282D;
constexpr QRgb kOutline = ArtPalette::kOutline;
constexpr QRgb kGroove = ArtPalette::kGroove;
// grain returns a value from -3 to 3, and 0 draws no line.
constexpr int kGrainAmplitude = 3;

// The title block, left-aligned with the version line the panel draws at x 50.
constexpr int kTitleLeft = 50;
constexpr int kMakerBaseline = 70;
constexpr int kMakerPixelSize = 13;
constexpr int kMakerSpacing = 3;
// The accent bar sits 6 px below this baseline, from y 122 to 123.
constexpr int kTitleBaseline = 116;
constexpr int kTitlePixelSize = 36;
constexpr int kSubtitleBaseline = 143;
constexpr int kSubtitlePixelSize = 11;
constexpr int kSubtitleSpacing = 2;
constexpr QRgb kTitleColour = ArtPalette::kBrightTitle;
constexpr QRgb kSubtitleColour = 0x9AA3AE;
// Encoded as UTF-8, so it is read with fromUtf8 rather than as Latin-1.
constexpr const char* kSubtitle = "EDITOR \xC2\xB7 LIBRARIAN";

// The display the credits scroll in: the panel's credits box is 143 x 61 at
// (280, 20); the glass is a little larger and one calm dark colour, so white
// text reads on every pixel of it.
constexpr QRect kBezel { 270, 10, 163, 81 };
// The glass is inset 6 px inside the bezel on each side: 270 + 6 = 276 and 163 - 12 = 151. The
// credits box then sits 4 px inside the glass: 276 + 4 = 280 and 151 - 8 = 143.
constexpr QRect kGlass { 276, 16, 151, 69 };
constexpr QRgb kBezelDark = 0x111215;
constexpr QRgb kGlassColour = 0x0B1115;
constexpr QRgb kGlassSheen = 0x17222A;

// Sixteen sequencer steps in two rows below the display.
constexpr int kStepLeft = 286;
// LED centres fall at x = 286 + 18 × column, so columns 0 to 7 run from 286 to 412.
constexpr int kStepPitch = 18;
constexpr std::array<int, 2> kStepRows { 114, 134 };
constexpr int kStepRadius = 4;
// Entries 0 to 7 are the upper row and entries 8 to 15 the lower row.
constexpr std::array<bool, 16> kStepLit { true, false, false, true, false, false, true, false, true, false, true, false,
    false, true, false, false };
constexpr int kStepCaptionBaseline = 160;

// The knob row.
constexpr int kGrooveTop = 188;
constexpr int kKnobCentreY = 234;
constexpr int kKnobRadius = 21;
constexpr std::array<int, 5> kKnobCentresX { 79, 157, 235, 313, 391 };
// Each value is the fraction of the 270-degree travel the knob's pointer and blue arc cover.
constexpr std::array<double, 5> kKnobTurn { 0.72, 0.35, 0.55, 0.2, 0.85 }; // of the travel
constexpr std::array<const char*, 5> kKnobCaptions { "CUTOFF", "RESONANCE", "ENVELOPE", "LFO RATE", "GLIDE" };
// The tracks end at 234 + 27 = 261, so the captions sit below them.
constexpr int kKnobCaptionBaseline = 276;
constexpr int kCaptionPixelSize = 9;
constexpr QRgb kKnobBodyLight = 0x5A5F68;
constexpr QRgb kKnobBodyDark = 0x1B1C20;
constexpr QRgb kKnobPointer = 0xF2F4F7;
constexpr QRgb kTrack = 0x15161A;
// Angles here are in degrees; paintKnob converts them to Qt's sixteenths of a degree for drawArc.
constexpr double kTravelStartDegrees = 225.0; // seven o'clock, counted anticlockwise from three
constexpr double kTravelDegrees = 270.0;

// The foot where the About panel puts its support box and OK button.
constexpr int kFootGroove = 288;
constexpr int kScrewRadius = 5;
// Each screw is centred 12 px in from its two nearest edges.
constexpr int kScrewInset = 12;

// Alpha defaults to fully opaque; the grain lines and glows pass lower values.
QColor colour(QRgb rgb, int alpha = 255)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// The half-pixel inset and the width and height minus 1 put a 1 px stroke exactly on the edge
// pixels instead of straddling them.
QPainterPath outline(const QSize& size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), kCornerRadius, kCornerRadius);
    return path;
}

// A small deterministic hash, so that the brushed grain is the same on every run.
int grain(int y)
{
    // Unsigned arithmetic wraps without overflow. The final modulo 7 maps every row into 0 to 6,
    // shifted to -3 to 3.
    std::uint32_t h = static_cast<std::uint32_t>(y) * 2654435761U;
    h ^= h >> 13;
    h *= 0x5BD1E995U;
    h ^= h >> 15;
    return static_cast<int>(h % (2 * kGrainAmplitude + 1)) - kGrainAmplitude;
}

// The font is taken by value, so the letter spacing set here never changes the caller's font.
void drawSpaced(QPainter& painter, QFont font, int spacing, int x, int baseline, const QString& text, QRgb rgb)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    painter.setFont(font);
    painter.setPen(colour(rgb));
    PixelFont::drawAtBaseline(painter, x, baseline, text);
}

void paintBody(QPainter& painter, const QSize& size)
{
    const QPainterPath shape = outline(size);
    QLinearGradient body(0, 0, 0, size.height());
    body.setColorAt(0, colour(kBodyTop));
    body.setColorAt(1, colour(kBodyBottom));
    painter.fillPath(shape, body);

    // Brushed metal: faint horizontal lines, lighter or darker by a few steps.
    painter.save();
    // Clipping to the rounded shape keeps the full-width grain lines out of the transparent
    // corners.
    painter.setClipPath(shape);
    for (int y = 0; y < size.height(); ++y) {
        const int step = grain(y);
        if (step == 0)
            continue;
        painter.setPen(step > 0 ? colour(0xFFFFFF, 3 * step) : colour(0x000000, -4 * step));
        painter.drawLine(0, y, size.width(), y);
    }
    painter.restore();

    // Lit from above: a light upper rim fading into a dark lower one.
    QLinearGradient rim(0, 0, 0, size.height());
    rim.setColorAt(0, colour(ArtPalette::kBevelLight));
    rim.setColorAt(0.5, colour(kBodyBottom));
    rim.setColorAt(1, colour(kOutline));
    // A 2 px stroke whose gradient runs from light at the top through the body colour to the
    // outline colour at the bottom.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 2));
    QPainterPath inner;
    inner.addRoundedRect(
        QRectF(2, 2, size.width() - 4.0, size.height() - 4.0), kCornerRadius - 1.5, kCornerRadius - 1.5);
    painter.drawPath(inner);
    // The 1 px outline is drawn last, so it lies over the rim's outer edge.
    painter.setPen(QPen(colour(kOutline), 1));
    painter.drawPath(shape);
}

void paintGroove(QPainter& painter, int y, int left, int right)
{
    // The dark line with a light line under it reads as a cut lit from above.
    painter.setPen(colour(kGroove));
    painter.drawLine(left, y, right, y);
    painter.setPen(colour(ArtPalette::kBevelLight, 150));
    painter.drawLine(left, y + 1, right, y + 1);
}

void paintTitle(QPainter& painter)
{
    QFont maker = PixelFont::system(kMakerPixelSize, true);
    drawSpaced(painter, maker, kMakerSpacing, kTitleLeft, kMakerBaseline,
        QString::fromLatin1(NewLibrary_Module::SYNTH_NAME).toUpper(), ArtPalette::kTitleText);

    QFont title = PixelFont::system(kTitlePixelSize, true);
    const QString name = QString::fromLatin1(EditXWindow::kTitleSuffix).trimmed();
    // The title starts 2 px left of the other lines, while the accent starts at kTitleLeft and is
    // 2 px shorter than the name.
    drawSpaced(painter, title, 0, kTitleLeft - 2, kTitleBaseline, name, kTitleColour);
    // An accent under the name, as long as the name.
    const int nameWidth = PixelFont::textWidth(title, name);
    painter.fillRect(QRect(kTitleLeft, kTitleBaseline + 6, nameWidth - 2, 2), colour(ArtPalette::kAccentBlue));

    drawSpaced(painter, PixelFont::system(kSubtitlePixelSize), kSubtitleSpacing, kTitleLeft, kSubtitleBaseline,
        QString::fromUtf8(kSubtitle), kSubtitleColour);
}

void paintDisplay(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(ArtPalette::kBevelLight));
    // The light bevel is 1 px larger to the right and below, so the dark bezel drawn over it
    // leaves a light edge only there.
    painter.drawRoundedRect(QRectF(kBezel).adjusted(0, 0, 1, 1), 5, 5);
    painter.setBrush(colour(kBezelDark));
    painter.drawRoundedRect(QRectF(kBezel), 5, 5);
    painter.fillRect(kGlass, colour(kGlassColour));
    // A sheen only along the glass's upper edge, above where the text runs.
    painter.fillRect(QRect(kGlass.left(), kGlass.top(), kGlass.width(), 2), colour(kGlassSheen));
}

void paintLed(QPainter& painter, QPointF centre, bool lit)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(lit ? ArtPalette::kLedRedLit : ArtPalette::kLedRedUnlit));
    painter.drawEllipse(centre, kStepRadius, kStepRadius);
    if (lit) {
        // The glow reaches 2.5 × 4 = 10 px and fades from alpha 120 to 0.
        QRadialGradient glow(centre, kStepRadius * 2.5);
        glow.setColorAt(0, colour(ArtPalette::kLedRedGlow, 120));
        glow.setColorAt(1, colour(ArtPalette::kLedRedGlow, 0));
        painter.setBrush(glow);
        painter.drawEllipse(centre, kStepRadius * 2.5, kStepRadius * 2.5);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour(ArtPalette::kLedRedUnlitRim), 1));
        painter.drawEllipse(centre, kStepRadius, kStepRadius);
    }
}

void paintSteps(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t step = 0; step < kStepLit.size(); ++step) {
        // Step 11 gives row 1 and column 3, so its centre is (340, 134).
        const int row = static_cast<int>(step / 8);
        const int column = static_cast<int>(step % 8);
        paintLed(painter, QPointF(kStepLeft + column * kStepPitch, kStepRows[static_cast<std::size_t>(row)]),
            kStepLit[step]);
    }
    // The caption starts at the first LED's left edge, 286 - 4 = 282.
    drawSpaced(painter, PixelFont::system(kCaptionPixelSize, true), 2, kStepLeft - kStepRadius, kStepCaptionBaseline,
        QStringLiteral("SEQUENCER"), kSubtitleColour);
}

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    // Screen y grows downward, so the sine is subtracted to keep angles anticlockwise.
    return { centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians) };
}

void paintKnob(QPainter& painter, QPointF centre, double turn)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The track circle has a radius 6 px larger than the knob, 27 px, in a 54 px square.
    const QRectF track(
        centre.x() - kKnobRadius - 6, centre.y() - kKnobRadius - 6, 2 * kKnobRadius + 12, 2 * kKnobRadius + 12);
    // The travel, and the part of it the knob has turned through.
    constexpr int kSixteenths = 16;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(kTrack), 3, Qt::SolidLine, Qt::RoundCap));
    // A negative span runs clockwise. The whole travel is drawn dark first, and the turned part is
    // drawn blue over it.
    painter.drawArc(
        track, static_cast<int>(kTravelStartDegrees * kSixteenths), static_cast<int>(-kTravelDegrees * kSixteenths));
    painter.setPen(QPen(colour(ArtPalette::kAccentBlue), 3, Qt::SolidLine, Qt::RoundCap));
    // With a turn of 0.72, the span is 194.4 degrees clockwise from 225.
    painter.drawArc(track, static_cast<int>(kTravelStartDegrees * kSixteenths),
        static_cast<int>(-kTravelDegrees * turn * kSixteenths));

    // The body, lit from the upper left.
    painter.setPen(QPen(colour(kOutline), 1));
    // The gradient centre is moved 8.4 px left and 10.5 px up, which puts the highlight at the
    // upper left.
    QRadialGradient body(centre - QPointF(kKnobRadius * 0.4, kKnobRadius * 0.5), kKnobRadius * 1.6);
    body.setColorAt(0, colour(kKnobBodyLight));
    body.setColorAt(1, colour(kKnobBodyDark));
    painter.setBrush(body);
    painter.drawEllipse(centre, kKnobRadius, kKnobRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(0xFFFFFF, 40), 1));
    painter.drawEllipse(centre, kKnobRadius - 4, kKnobRadius - 4);

    // The pointer angle ends where the blue arc ends: 225 - 270 × 0.72 = 30.6 degrees.
    const double angle = kTravelStartDegrees - kTravelDegrees * turn;
    painter.setPen(QPen(colour(kKnobPointer), 3, Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from 0.35 of the radius (7.35 px) to 4 px inside the rim (17 px).
    painter.drawLine(onCircle(centre, kKnobRadius * 0.35, angle), onCircle(centre, kKnobRadius - 4, angle));
}

void paintKnobRow(QPainter& painter, const QSize& size)
{
    paintGroove(painter, kGrooveTop, 24, size.width() - 24);
    const QFont caption = PixelFont::system(kCaptionPixelSize, true);
    for (std::size_t i = 0; i < kKnobCentresX.size(); ++i) {
        const QPointF centre(kKnobCentresX[i], kKnobCentreY);
        paintKnob(painter, centre, kKnobTurn[i]);
        const QString text = QString::fromLatin1(kKnobCaptions[i]);
        QFont spaced = caption;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        // The width is measured with the same 1 px spacing that drawSpaced applies, so subtracting
        // half of it centres the caption under the knob.
        const int width = PixelFont::textWidth(spaced, text);
        drawSpaced(painter, caption, 1, kKnobCentresX[i] - width / 2, kKnobCaptionBaseline, text, kSubtitleColour);
    }
}

void paintScrew(QPainter& painter, QPointF centre)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QRadialGradient head(centre - QPointF(1.5, 1.5), kScrewRadius * 1.5);
    head.setColorAt(0, colour(0x8A9099));
    head.setColorAt(1, colour(0x2A2C31));
    painter.setPen(QPen(colour(kOutline), 1));
    painter.setBrush(head);
    painter.drawEllipse(centre, kScrewRadius, kScrewRadius);
    painter.setPen(QPen(colour(0x16171A), 1.5));
    // A diagonal slot from lower left to upper right.
    painter.drawLine(centre + QPointF(-3, 3), centre + QPointF(3, -3));
}

void paintFoot(QPainter& painter, const QSize& size)
{
    paintGroove(painter, kFootGroove, 24, size.width() - 24);
    const int right = size.width() - kScrewInset;
    const int bottom = size.height() - kScrewInset;
    // One screw in each corner, placed by the inset from the given size.
    for (const QPointF centre : { QPointF(kScrewInset, kScrewInset), QPointF(right, kScrewInset),
             QPointF(kScrewInset, bottom), QPointF(right, bottom) })
        paintScrew(painter, centre);
}

void paintSplash(QPainter& painter, const QSize& size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintBody(painter, size);
    paintTitle(painter);
    paintDisplay(painter);
    paintSteps(painter);
    paintKnobRow(painter, size);
    paintFoot(painter, size);
}

// Black where the picture shows, white where it is transparent: the panel's
// rounded corners.
void paintSplashMask(QPainter& painter, const QSize& size)
{
    // The white fill is replaced by black inside the antialiased outline, so the corner edges come
    // out grey.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(outline(size), Qt::black);
}

ArtworkSet& set()
{
    // The function-local static builds the table once, on first use.
    static ArtworkSet table { {
        { { kSplash, kSize }, &paintSplash },
        { { kSplashMask, kSize }, &paintSplashMask },
    } };
    return table;
}

} // namespace

// Passes the set to AS1_ARTWORK_CALLS.
AS1_ARTWORK_CALLS(set);

} // namespace SplashArtwork
