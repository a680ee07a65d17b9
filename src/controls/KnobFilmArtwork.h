#pragma once

#include <QPointF>
#include <QSize>

class QPainter;

// The knob film strip: 61 frames of one knob, side by side at a 58-px pitch,
// each frame turned 4.8 degrees further than the one before.
//
// The knob stands at (20, 27) of its 56 x 56 frame, so that a face drawing
// the frame at x (width - 40) / 2 puts it on the control's centre, where the
// circular drag measures its angles; the frame's right part stays clear and
// may be cut off. The body (radius about 15) and its scale (out to about 19)
// leave the value text under the knob free.
namespace KnobFilmArtwork {

inline constexpr QPointF kCentre { 20.0, 27.0 };
inline constexpr double kBodyRadius = 14.5;
inline constexpr double kScaleOuterRadius = 19.5;

// Frame k's pointer stands this many degrees clockwise from straight down,
// as the circular drag maps angles to values.
double pointerDegrees(int frame);

// The whole strip, into a clear picture of the strip's size.
void paintStrip(QPainter& painter, const QSize& size);

// One frame with its knob centre at `centre`.
void paintFrame(QPainter& painter, const QPointF& centre, int frame);

} // namespace KnobFilmArtwork
