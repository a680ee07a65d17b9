#pragma once

#include <QSize>

class QPainter;

// The faces of the command buttons. A body is the left part of a face: its
// rows run unchanged to its right end, because a button shows only as much of
// it as its width needs and puts the end cap over the last pixels.
namespace ButtonArtwork {

// Brushed silver for a black caption (styles 201 and 202, the MIDI window).
void paintSilverBody(QPainter& painter, const QSize& size);
void paintSilverCap(QPainter& painter, const QSize& size);

// The application's style: a dark body with a thin blue-lit top edge, for a
// white caption.
void paintDarkBody(QPainter& painter, const QSize& size);
void paintDarkCap(QPainter& painter, const QSize& size);

} // namespace ButtonArtwork
