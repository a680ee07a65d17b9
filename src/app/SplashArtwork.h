#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The splash picture and its mask, drawn by our own code and registered
// under the file names the splash and About panel loads: a dark instrument
// panel with the editor's title, a recessed display for the credits and a
// row of knobs. Every place the panel puts something on the picture lies on
// it: the credits box reaches x 423, the About panel's box y 350.
namespace SplashArtwork {

inline constexpr const char* kSplash = "Splash_Screen_Img.bmp";
inline constexpr const char* kSplashMask = "Splash_Screen_Img_Mask.bmp";
inline constexpr QSize kSize { 470, 364 };

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace SplashArtwork
