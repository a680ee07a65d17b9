/*
 * Draws an LED check box with an optional caption over a ground that fills the whole widget. A
 * press flips Value, repaints and then raises Clicked. Opening raises OpenMe so the owner can set
 * it up.
 */
#include "widgets/LedCheckClassLb.h"

#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

LedCheckClassLb::LedCheckClassLb(QWidget* parent)
    : DrawnCanvas(parent)
{
    setCoversWholeArea(true);
}

void LedCheckClassLb::Event_Open()
{
    OwnerEvent::raise(OpenMe);
}

void LedCheckClassLb::SetValue(bool on)
{
    Value = on;
    reDraw(false);
}

bool LedCheckClassLb::Event_MouseDown(int, int)
{
    SetValue(!Value);
    OwnerEvent::raise(Clicked);
    return false;
}

void LedCheckClassLb::Event_Paint(QPainter& g)
{
    Paint_Me(g);
}

void LedCheckClassLb::Paint_Me(QPainter& g)
{
    g.fillRect(rect(), QColor::fromRgb(kGround));
    const QImage led = WidgetArtwork::picture(Value ? WidgetArtwork::kCheckLedOn : WidgetArtwork::kCheckLedOff);
    // Without a caption the LED sits at the top-left corner instead of being centred vertically.
    if (Caption.isEmpty()) {
        g.drawImage(0, 0, led);
        return;
    }
    // Centres the 12-pixel LED vertically: a height of 20 gives a top of 4, and the caption's
    // baseline sits tSize below that, at 15 for size 11.
    const int top = (height() - kLedSize) / 2;
    g.drawImage(0, top, led);
    g.setFont(PixelFont::system(tSize));
    g.setPen(QColor::fromRgb(fcolor));
    PixelFont::drawAtBaseline(g, kCaptionLeft, top + tSize, Caption);
}
