/*
 * Paints the online label: Status only asks for a repaint, and each paint reads
 * On_line_module::ON_LINE afresh to pick the text.
 */
#include "midi/windows/OnLineClass.h"

#include "model/On_line_module.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>

OnLineClass::OnLineClass(QWidget* parent)
    : DrawnCanvas(parent)
{
    resize(kTopStripPlace.size());
}

void OnLineClass::Status()
{
    reDraw(false);
}

void OnLineClass::Event_Paint(QPainter& g)
{
    g.setFont(PixelFont::system(kTextPixelSize, true));
    g.setPen(QColor::fromRgb(kTextColour));
    // Kept so shownText() answers what the last paint drew.
    shown_ = QLatin1String(On_line_module::ON_LINE ? kOnLineText : kOffLineText);
    PixelFont::drawAtBaseline(g, 0, height() - kBaselineFromBottom, shown_);
}
