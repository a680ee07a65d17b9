#pragma once

#include <QImage>

// Faces and panels laid on an opaque picture can be copied instead of
// blended; whether a picture is opaque is worked out once per picture.
namespace OpaquePictures {

// Whether every pixel of the picture is opaque (a null picture is not).
bool isOpaque(const QImage& picture);

// The same, worked out afresh and not remembered: for a picture that
// changes with every use.
bool isOpaqueNow(const QImage& picture);

} // namespace OpaquePictures
