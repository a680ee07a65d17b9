/*
 * A push button that shows its pressed face while held and raises Changed only when the release
 * lands inside it. The face is composed from a body picture and a cap picture chosen by Style. Any
 * other Style paints nothing, caption included, though presses still work.
 */
#include "widgets/MSButton.h"

#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/PictureFace.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

namespace {
constexpr int kCapWidth = 10;
}

MSButton::MSButton(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void MSButton::Event_Open()
{
    // Opening resets colour, caption offset and pressed state, replacing the header's topOffset of
    // 2 with 0, before OpenMe lets the owner set them again.
    ForeColor = 0x000000;
    topOffset = 0;
    Down = false;
    OwnerEvent::raise(OpenMe);
}

void MSButton::SetCaption(const QString& text)
{
    Caption = text;
    reDraw(false);
}

void MSButton::Clicked()
{
    OwnerEvent::raise(Changed);
}

bool MSButton::Event_MouseDown(int, int)
{
    // Every press, the contextual one too, is a plain press.
    Down = true;
    reDraw(false);
    return true;
}

void MSButton::Event_MouseUp(int x, int y)
{
    Down = false;
    reDraw(false);
    // A release counts only inside the box: x from 1 to width, y from 0 to height. A release at x
    // 0 is therefore not a click.
    if (x > 0 && x <= width() && y >= 0 && y <= height())
        Clicked();
}

void MSButton::Event_Paint(QPainter& g)
{
    PaintMe(g);
}

void MSButton::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    const char* body = nullptr;
    const char* cap = nullptr;
    if (Style == kStyleSilver) {
        body = WidgetArtwork::kMidiSilverBody;
        cap = WidgetArtwork::kMidiSilverCap;
    } else if (Style == kStyleSilver18) {
        body = WidgetArtwork::kMidiSilverBody18;
        cap = WidgetArtwork::kMidiSilverCap18;
    } else {
        return; // no face; the button still works
    }
    g.drawImage(0, 0,
        PictureFace::compose(
            QSize(w, h), WidgetArtwork::picture(body), WidgetArtwork::picture(cap), w - kCapWidth, true, Down));
    const QFont font = PixelFont::system(kCaptionPixelSize);
    g.setFont(font);
    g.setPen(QColor::fromRgb(ForeColor));
    // The caption is centred across the width. With topOffset 0 after opening and FontSize 12, the
    // baseline lands at y 12.
    PixelFont::drawAtBaseline(g, PixelFont::centredX(w, font, Caption), topOffset + FontSize, Caption);
}
