/*
 * Holds the picture PPP, which Event_Paint copies to the canvas's top-left. setBounds first clears
 * PPP, so a zero or negative width or height leaves it null and nothing is painted.
 */
#include "widgets/MorphScreenClass.h"

#include <QPainter>

MorphScreenClass::MorphScreenClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

void MorphScreenClass::setBounds(int left, int top, int width, int height)
{
    move(left, top);
    resize(width, height);
    PPP = QImage();
    if (width > 0 && height > 0) {
        PPP = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        PPP.fill(Qt::transparent);
    }
}

void MorphScreenClass::ReDraw()
{
    reDraw(false);
}

void MorphScreenClass::Event_Paint(QPainter& g)
{
    if (!PPP.isNull())
        g.drawImage(0, 0, PPP);
}
