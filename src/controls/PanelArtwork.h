#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The pictures of the editor's frame, each drawn by our own code and
// registered in the artwork registry under the file name its reader asks
// for, at the size it expects: the program display's glass, the sequencer's
// play button, the side cheeks and the two keyboards of the key-zone strip.
// They take their colours from the panel's palettes, so the frame reads as
// one whole with the group panels and their controls.
namespace PanelArtwork {

// The program display: a recessed dark display with a faint sheen.
inline constexpr const char* kProgramDisplay = "oLEDsk.bmp";
inline constexpr QSize kProgramDisplaySize { 242, 66 };
// The sequencer's play button, stopped and running.
inline constexpr const char* kPlayOff = "DozPlay_off.png";
inline constexpr const char* kPlayOn = "DozPlay_on.png";
inline constexpr QSize kPlaySize { 56, 40 };
// The side cheek, tall enough for any window.
inline constexpr const char* kSideCheek = "side_img.png";
inline constexpr QSize kSideCheekSize { 20, 2400 };
// 128 keys at 25 px an octave, unlit and lit.
inline constexpr const char* kKeyboardDark = "uOct127drk.bmp";
inline constexpr const char* kKeyboardLit = "uOct127.bmp";
inline constexpr QSize kKeyboardSize { 269, 18 };
inline constexpr int kKeyboardOctaveWidth = 25;

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace PanelArtwork
