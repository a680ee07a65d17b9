#pragma once

#include <QSize>

class QPainter;

// The display glass behind the morph graph and the X-Y pad: a dark screen
// with a faint grid and brighter centre lines. The graph shows the picture's
// top 607 x 130, the pad its left 170 x 170, so both crops carry the grid
// and a centre line under their marks.
namespace MorphPicArtwork {

inline constexpr QSize kSize { 607, 170 };

void paintMorphPic(QPainter& painter, const QSize& size);

} // namespace MorphPicArtwork
