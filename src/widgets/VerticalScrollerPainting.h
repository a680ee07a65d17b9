#pragma once

#include <QImage>

class QPainter;

// The look of a VerticalScroller: a dark framed track between the two end
// squares, with the thumb in it, along the right edge of its list.
namespace VerticalScrollerPainting {

// The track of a list `height` px high with the thumb `thumbTop` px down
// it; a null picture when the end squares leave no room for it.
QImage track(int height, int thumbTop);

// Draws `track` (unless it is null) and the end squares at the right edge
// of a list `width` x `height` px.
void paintBar(QPainter& g, int width, int height, const QImage& track);

} // namespace VerticalScrollerPainting
