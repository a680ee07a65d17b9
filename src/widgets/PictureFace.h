#pragma once

#include <QImage>
#include <QSize>

// The face of a picture-styled push button, composed afresh at every paint:
// a clear picture of the button's size, brightened first when the style asks
// for it, the style's body at (0, 0) and its end cap at capX, both at their
// own size (never stretched), and the whole darkened while the button is
// pressed.
namespace PictureFace {

inline constexpr int kRaiseBrightness = 15;
inline constexpr int kPressedBrightness = -30;

QImage compose(const QSize& size, const QImage& body, const QImage& cap, int capX, bool brightenFirst, bool down);

} // namespace PictureFace
