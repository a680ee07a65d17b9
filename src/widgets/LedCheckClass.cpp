/*
 * Draws a bare LED that a press toggles: Event_MouseDown flips Value through SetValue, which
 * repaints, and only then raises Clicked, so the owner reads the new value.
 */
#include "widgets/LedCheckClass.h"

#include "platform/core/OwnerEvent.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

LedCheckClass::LedCheckClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void LedCheckClass::Event_Open()
{
    // The width stays as the layout set it; only the height is forced to 12.
    resize(width(), kHeight);
}

void LedCheckClass::SetValue(bool on)
{
    Value = on;
    reDraw(false);
}

bool LedCheckClass::Event_MouseDown(int, int)
{
    SetValue(!Value);
    OwnerEvent::raise(Clicked);
    return false;
}

void LedCheckClass::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, WidgetArtwork::picture(Value ? WidgetArtwork::kCheckLedOn : WidgetArtwork::kCheckLedOff));
}
