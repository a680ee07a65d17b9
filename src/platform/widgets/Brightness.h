#pragma once

#include <QImage>

// The absolute brightness change of the picture tools: `amount` is added to
// the red, green and blue of every pixel, each clamped to 0..255; alpha is
// kept. The result is a new picture of the same size and format; a picture
// shared with another is left as it was, so a picture brightened twice from
// the same source never builds up. An opaque picture moved in and held by
// nothing else is changed in place.
QImage adjustBrightness(QImage image, int amount);
