#pragma once

#include <QSize>

class QPainter;

// The parts of the vertical scroll bars: silver end squares with an arrow,
// and a silver thumb with grip lines.
namespace ScrollArtwork {

void paintTopSquare(QPainter& painter, const QSize& size);
void paintBottomSquare(QPainter& painter, const QSize& size);
void paintVerticalThumb(QPainter& painter, const QSize& size);

} // namespace ScrollArtwork
