#include "performance/PianoArtwork.h"

#include <QPainter>

namespace PianoArtwork {

namespace {

QColor mix(QRgb from, QRgb to, double t)
{
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// The black keys reach this far down; a white key leaves rows above it
// transparent where the black key on its left lies.
constexpr int kBlackBand = 63;
// How far the black key on the left reaches into each white key (C to B).
constexpr int kNotches[7] = { 0, 4, 7, 0, 4, 5, 7 };

// White keys: ivory, a touch darker towards the front, with a dark gap on
// the right and a front lip; pressed ones are shaded, a little blue and sunk
// (shorter lip, darker top edge where the key above shadows it).
constexpr QRgb kIvoryTop = 0xFBF7EC;
constexpr QRgb kIvoryBottom = 0xE4DDCB;
constexpr QRgb kIvoryLip = 0xBDB5A2;
constexpr QRgb kIvoryLipEdge = 0x8E8878;
constexpr QRgb kPressedTop = 0xA9B4C4;
constexpr QRgb kPressedBottom = 0xC4CCD8;
constexpr QRgb kPressedLip = 0xA3ACB9;
constexpr QRgb kPressedShadow = 0x7C8594;
constexpr QRgb kKeyGap = 0x3A3732;
constexpr QRgb kKeyLeftLight = 0xFFFFFF;
constexpr int kLipHeight = 7;
constexpr int kPressedLipHeight = 3;
constexpr int kPressedShadowRows = 4;

void paintWhite(QPainter& painter, const QSize& size, int notch, bool pressed)
{
    const int w = size.width();
    const int h = size.height();
    const int lip = pressed ? kPressedLipHeight : kLipHeight;
    const int body = h - lip;
    for (int y = 0; y < body; ++y) {
        const QColor c = pressed ? mix(kPressedTop, kPressedBottom, double(y) / double(body - 1))
                                 : mix(kIvoryTop, kIvoryBottom, double(y) / double(body - 1));
        const int left = y < kBlackBand ? notch : 0;
        painter.fillRect(left, y, w - 1 - left, 1, c);
    }
    if (pressed) {
        for (int y = 0; y < kPressedShadowRows; ++y) {
            const int left = notch;
            painter.fillRect(
                left, y, w - 1 - left, 1, mix(kPressedShadow, kPressedTop, double(y) / double(kPressedShadowRows)));
        }
    } else {
        // A lit left edge below the black key makes the keys read as raised.
        painter.fillRect(0, kBlackBand, 1, body - kBlackBand, QColor::fromRgb(kKeyLeftLight));
    }
    painter.fillRect(0, body, w - 1, lip, QColor::fromRgb(pressed ? kPressedLip : kIvoryLip));
    painter.fillRect(0, body, w - 1, 1, QColor::fromRgb(kIvoryLipEdge));
    painter.fillRect(w - 1, 0, 1, h, QColor::fromRgb(kKeyGap));
    painter.fillRect(0, h - 1, w - 1, 1, QColor::fromRgb(kKeyGap));
}

// Black keys: glossy black with a lighter top face, a highlight down the
// left of the face and a short light front; pressed ones are duller, a
// little blue, and their front is shorter (the key has gone down).
constexpr QRgb kBlackEdge = 0x050505;
constexpr QRgb kBlackFaceTop = 0x3A3A3E;
constexpr QRgb kBlackFaceBottom = 0x141416;
constexpr QRgb kBlackHighlight = 0x8A8A92;
constexpr QRgb kBlackFront = 0x56565C;
constexpr QRgb kBlackPressedTop = 0x28324A;
constexpr QRgb kBlackPressedBottom = 0x3C4C6E;
constexpr QRgb kBlackPressedHighlight = 0x6A7894;
constexpr QRgb kBlackPressedFront = 0x4A5878;
constexpr int kBlackFrontHeight = 7;
constexpr int kBlackPressedFrontHeight = 3;

void paintBlack(QPainter& painter, const QSize& size, bool pressed)
{
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, w, h, QColor::fromRgb(kBlackEdge));
    const int front = pressed ? kBlackPressedFrontHeight : kBlackFrontHeight;
    const int faceBottom = h - 1 - front;
    for (int y = 0; y < faceBottom; ++y) {
        const double t = double(y) / double(faceBottom - 1);
        const QColor c
            = pressed ? mix(kBlackPressedTop, kBlackPressedBottom, t) : mix(kBlackFaceTop, kBlackFaceBottom, t);
        painter.fillRect(1, y, w - 2, 1, c);
    }
    const QRgb highlight = pressed ? kBlackPressedHighlight : kBlackHighlight;
    painter.fillRect(2, 2, 1, faceBottom - 6, QColor::fromRgb(highlight));
    painter.fillRect(1, faceBottom, w - 2, front, QColor::fromRgb(pressed ? kBlackPressedFront : kBlackFront));
}

template <int Index, bool Pressed> void white(QPainter& painter, const QSize& size)
{
    paintWhite(painter, size, kNotches[Index], Pressed);
}

ArtworkSet& set()
{
    static ArtworkSet table { {
        { { kWhiteUp[0], kWhiteKeySize }, &white<0, false> },
        { { kWhiteUp[1], kWhiteKeySize }, &white<1, false> },
        { { kWhiteUp[2], kWhiteKeySize }, &white<2, false> },
        { { kWhiteUp[3], kWhiteKeySize }, &white<3, false> },
        { { kWhiteUp[4], kWhiteKeySize }, &white<4, false> },
        { { kWhiteUp[5], kWhiteKeySize }, &white<5, false> },
        { { kWhiteUp[6], kWhiteKeySize }, &white<6, false> },
        { { kWhiteDown[0], kWhiteKeySize }, &white<0, true> },
        { { kWhiteDown[1], kWhiteKeySize }, &white<1, true> },
        { { kWhiteDown[2], kWhiteKeySize }, &white<2, true> },
        { { kWhiteDown[3], kWhiteKeySize }, &white<3, true> },
        { { kWhiteDown[4], kWhiteKeySize }, &white<4, true> },
        { { kWhiteDown[5], kWhiteKeySize }, &white<5, true> },
        { { kWhiteDown[6], kWhiteKeySize }, &white<6, true> },
        { { kBlackUp, kBlackKeySize }, [](QPainter& p, const QSize& s) { paintBlack(p, s, false); } },
        { { kBlackDown, kBlackKeySize }, [](QPainter& p, const QSize& s) { paintBlack(p, s, true); } },
    } };
    return table;
}

} // namespace

AS1_ARTWORK_CALLS(set);

} // namespace PianoArtwork
