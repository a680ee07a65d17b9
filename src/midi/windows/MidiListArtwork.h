#pragma once

#include <QSize>

// The port lists' row picture, an amber-on-black display strip drawn by our
// own code and registered under the file name the lists ask for.
namespace MidiListArtwork {

inline constexpr const char* kRowPicture = "MoLCD_sm.bmp";
// At least the width the rows cut from and one row high.
inline constexpr QSize kRowPictureSize { 240, 22 };

// Registers the picture unless one of that name is registered already.
void registerPictures();

} // namespace MidiListArtwork
