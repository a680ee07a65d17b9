/*
 * Sizes the header strip to a square of kDefaultSide pixels and fills its whole rectangle with
 * kFill.
 */
#include "editor/HeaderCont.h"

#include <QPainter>

HeaderCont::HeaderCont(QWidget* parent)
    : QWidget(parent)
{
    resize(kDefaultSide, kDefaultSide);
}

void HeaderCont::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kFill));
}
