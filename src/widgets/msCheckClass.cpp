/*
 * A 20 x 20 LED check box: a press flips mValue through SetValue, which repaints, and then raises
 * Clicked, so the handler reads the new value.
 */
#include "widgets/msCheckClass.h"

#include "platform/core/OwnerEvent.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>

msCheckClass::msCheckClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void msCheckClass::Event_Open()
{
    resize(kBoxSize, kBoxSize);
}

void msCheckClass::SetValue(bool on)
{
    mValue = on;
    reDraw(false);
}

bool msCheckClass::Event_MouseDown(int, int)
{
    SetValue(!mValue);
    OwnerEvent::raise(Clicked);
    return false;
}

void msCheckClass::Event_Paint(QPainter& g)
{
    const QImage led = WidgetArtwork::picture(mValue ? WidgetArtwork::kCheckLedOn : WidgetArtwork::kCheckLedOff);
    // The LED is centred: a 12-px LED in the 20-px box starts at 4.0.
    g.drawImage(QPointF((width() - led.width()) / 2.0, (height() - led.height()) / 2.0), led);
}
