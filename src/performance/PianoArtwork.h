#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The key pictures of the on-screen piano keyboard, drawn by our own code and
// registered under the names the keyboard loads. White keys are drawn after
// the black key on their left, so each leaves that key's lower end visible:
// its picture is transparent over the black key's band.
namespace PianoArtwork {

inline constexpr QSize kWhiteKeySize { 18, 92 };
inline constexpr QSize kBlackKeySize { 11, 63 };

// Released (u) and pressed (d) pictures of each white key, and of the black
// key shared by all five.
inline constexpr const char* kWhiteUp[7] = { "key_Cu", "key_Du", "key_Eu", "key_Fu", "key_Gu", "key_Au", "key_Bu" };
inline constexpr const char* kWhiteDown[7] = { "key_Cd", "key_Dd", "key_Ed", "key_Fd", "key_Gd", "key_Ad", "key_Bd" };
inline constexpr const char* kBlackUp = "key_Su";
inline constexpr const char* kBlackDown = "key_Sd";

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace PianoArtwork
