#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The voice page's own pictures, drawn by our own code and registered under
// the file names the envelope graphs and the horizontal scroller ask for:
// the graph's recessed screen with its grid, and the horizontal scroller's
// end squares and thumb (the vertical parts belong to the drawn widgets).
namespace VoicePageArtwork {

inline constexpr const char* kEnvelopeBack = "EnvBkNew.png";
inline constexpr QSize kEnvelopeBackSize { 200, 58 };
inline constexpr const char* kScrollLeft = "Left_Hor.png";
inline constexpr const char* kScrollRight = "right_Hor.png";
inline constexpr QSize kScrollEndSize { 16, 16 };
inline constexpr const char* kScrollThumbHor = "Thumb_Hor.bmp";
inline constexpr QSize kScrollThumbHorSize { 42, 16 };

using Picture = ArtworkSet::Picture;

const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name, registering ours first when needed.
QImage picture(const char* name);

} // namespace VoicePageArtwork
