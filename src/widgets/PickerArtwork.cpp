#include "widgets/PickerArtwork.h"

#include "platform/widgets/Artwork.h"
#include "widgets/ArtPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace PickerArtwork {

namespace {

QColor mix(QRgb from, QRgb to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// Grid rows: a little lighter than the panel at the top, darker below, with
// a faint lit top edge, so stacked rows read as separate strips and the grey
// of the selected row stands out from them.
constexpr QRgb kRowTopEdge = ArtPalette::kLitTopEdge;
constexpr QRgb kRowTop = 0x363A41;
constexpr QRgb kRowBottom = 0x1F2125;

void paintGridRow(QPainter& painter, const QSize& size)
{
    const int h = size.height();
    for (int y = 0; y < h; ++y)
        painter.fillRect(0, y, size.width(), 1, mix(kRowTop, kRowBottom, double(y) / double(h - 1)));
    painter.fillRect(0, 0, size.width(), 1, QColor::fromRgb(kRowTopEdge));
}

// Display strips: a near-black blue that deepens towards the bottom, every
// third line a shade lighter, and a soft glow along the top edge.
constexpr QRgb kDisplayTop = 0x0F1B2C;
constexpr QRgb kDisplayBottom = 0x060B13;
constexpr int kScanLineLift = 7;
constexpr int kScanLinePitch = 3;
constexpr QRgb kDisplayGlow = 0x1C3552;

void paintDisplayRow(QPainter& painter, const QSize& size)
{
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        QColor c = mix(kDisplayTop, kDisplayBottom, double(y) / double(h - 1));
        if (y % kScanLinePitch == 1)
            c = QColor(c.red() + kScanLineLift, c.green() + kScanLineLift, c.blue() + kScanLineLift);
        painter.fillRect(0, y, size.width(), 1, c);
    }
    painter.fillRect(0, 0, size.width(), 1, QColor::fromRgb(kDisplayGlow));
}

// Wheel slot: a dark bevelled body holding a deep recess, with a blue groove
// down the middle and blue end marks at the top and the bottom of the travel.
constexpr QRgb kSlotOutline = ArtPalette::kDeepShadow;
constexpr QRgb kSlotBodyLight = 0x4A4F57;
constexpr QRgb kSlotBody = 0x2B2E33;
constexpr QRgb kSlotBodyDark = ArtPalette::kLowerBevel;
constexpr QRgb kSlotRecess = ArtPalette::kRecess;
constexpr QRgb kSlotRecessEdge = 0x3A3F47;
constexpr QRgb kGroove = 0x1F5F80;
constexpr QRgb kGrooveLit = ArtPalette::kAccentBlue;
constexpr QRgb kEndMark = ArtPalette::kAccentBlueLit;

void paintWheelSlot(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, w, h, QColor::fromRgb(kSlotBody));
    painter.fillRect(1, 1, w - 2, 1, QColor::fromRgb(kSlotBodyLight));
    painter.fillRect(1, 1, 1, h - 2, QColor::fromRgb(kSlotBodyLight));
    painter.fillRect(1, h - 2, w - 2, 1, QColor::fromRgb(kSlotBodyDark));
    painter.fillRect(w - 2, 1, 1, h - 2, QColor::fromRgb(kSlotBodyDark));
    painter.setPen(QColor::fromRgb(kSlotOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);

    // The recess the cap travels in: x 3..14, the whole height but the rims.
    const QRect recess(3, 2, w - 6, h - 4);
    painter.fillRect(recess, QColor::fromRgb(kSlotRecess));
    painter.fillRect(recess.left(), recess.bottom(), recess.width(), 1, QColor::fromRgb(kSlotRecessEdge));
    painter.fillRect(recess.right(), recess.top(), 1, recess.height(), QColor::fromRgb(kSlotRecessEdge));

    const int cx = w / 2 - 1;
    painter.fillRect(cx, recess.top() + 2, 2, recess.height() - 4, QColor::fromRgb(kGroove));
    painter.fillRect(cx, recess.top() + 2, 1, recess.height() - 4, QColor::fromRgb(kGrooveLit));
    for (int y : { recess.top() + 3, recess.bottom() - 3 })
        painter.fillRect(recess.left() + 2, y, recess.width() - 4, 1, QColor::fromRgb(kEndMark));
}

// Wheel cap: a blue cylinder seen from the front (lit across its middle),
// ribbed every three lines, with a bright centre line.
constexpr QRgb kCapEdge = 0x113A52;
constexpr QRgb kCapLit = 0x5CC3F4;
constexpr QRgb kCapRib = 0x0D2C40;
constexpr QRgb kCapCentre = 0xEAF7FF;
constexpr int kRibPitch = 3;

void paintWheelCap(QPainter& painter, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    for (int x = 0; x < w; ++x) {
        const double fromMiddle = std::abs((x + 0.5) - w / 2.0) / (w / 2.0);
        painter.fillRect(x, 0, 1, h, mix(kCapLit, kCapEdge, fromMiddle * fromMiddle));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QColor rib = QColor::fromRgb(kCapRib);
    rib.setAlpha(140);
    for (int y = 1; y < h - 1; y += kRibPitch)
        painter.fillRect(0, y, w, 1, rib);
    painter.setPen(QColor::fromRgb(kCapEdge));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
    const int centre = h / 2 - 1;
    painter.fillRect(1, centre, w - 2, 2, QColor::fromRgb(kCapCentre));
}

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kGridRow, kGridRowSize }, &paintGridRow },
        { { kDisplayRow, kDisplayRowSize }, &paintDisplayRow },
        { { kDisplayRowSmall, kDisplayRowSmallSize }, &paintDisplayRow },
        { { kWheelSlot, kWheelSlotSize }, &paintWheelSlot },
        { { kWheelCap, kWheelCapSize }, &paintWheelCap },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace PickerArtwork
