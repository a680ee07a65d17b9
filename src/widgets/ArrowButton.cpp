/*
 * Draws the arrow button and tracks its press. A press sets Arbdowm and repaints the pressed face.
 * A release clears it, raises Action only when the release point lies strictly inside, and then
 * repaints. PaintMe fills the face, draws a one-pixel frame in the pressed or released colours,
 * and centres the arrow picture that Facing names.
 */
#include "widgets/ArrowButton.h"

#include "platform/core/OwnerEvent.h"
#include "widgets/ArrowArtwork.h"
#include "widgets/ArtPalette.h"

#include <QPainter>

namespace {

constexpr QRgb kPressedFace = 0x494949;
constexpr QRgb kPressedFrame = 0x888888;
constexpr QRgb kReleasedFace = 0x383838;
constexpr QRgb kReleasedFrame = ArtPalette::kDimFrame;

} // namespace

ArrowButton::ArrowButton(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void ArrowButton::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, QColor::fromRgb(Arbdowm ? kPressedFace : kReleasedFace));
    g.setPen(QColor::fromRgb(Arbdowm ? kPressedFrame : kReleasedFrame));
    g.setBrush(Qt::NoBrush);
    g.drawRect(0, 0, w - 1, h - 1);

    const char* name = Facing == kFacingLeft ? ArrowArtwork::kArrowLeft
        : Facing == kFacingRight             ? ArrowArtwork::kArrowRight
                                             : nullptr;
    // A Facing other than the two constants stops here, so only the face and frame are drawn.
    if (!name)
        return;
    // Centred without rounding: an odd free height leaves the arrow on a
    // half pixel.
    const QPointF at((w - ArrowArtwork::kArrowSize.width()) / 2.0, (h - ArrowArtwork::kArrowSize.height()) / 2.0);
    g.drawImage(at, ArrowArtwork::picture(name));
}

void ArrowButton::Event_Paint(QPainter& g)
{
    PaintMe(g);
}

bool ArrowButton::Event_MouseDown(int, int)
{
    Arbdowm = true;
    reDraw(false);
    return true;
}

void ArrowButton::Event_MouseUp(int x, int y)
{
    Arbdowm = false;
    // The edges count as outside: a release at x 0 or at x equal to width() raises no Action.
    if (x > 0 && x < width() && y > 0 && y < height())
        OwnerEvent::raise(Action);
    reDraw(false);
}
