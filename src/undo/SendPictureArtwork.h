#pragma once

#include <QImage>

// The send picture of the program lists: a small dark key face with a light
// play triangle, drawn in the Send cell of every row that holds a program.
namespace SendPictureArtwork {

inline constexpr const char* kSendPicture = "SendPh_up.png";
inline constexpr int kWidth = 43;
inline constexpr int kHeight = 15;

// Registered on first use; a picture already registered under the name (the
// program lists' own) is kept, so every list shows the same one.
QImage picture();

} // namespace SendPictureArtwork
