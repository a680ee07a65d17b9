#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The pictures of the program pickers and the performance wheels, each drawn
// by our own code and registered in the artwork registry under the file name
// the controls ask for, at the size they expect.
namespace PickerArtwork {

// The ground of an ordinary program grid row: a dark row with a soft vertical
// gradient. The grid stretches its area (0, 0, 208, 45) over each row.
inline constexpr const char* kGridRow = "Plistrow.bmp";
inline constexpr QSize kGridRowSize { 208, 45 };

// The display strips behind program list rows: near-black blue with faint
// scan lines, on which the amber place, the white name and the blue category
// read like the instrument's display. The rows use their left 240 pixels.
inline constexpr const char* kDisplayRow = "MoLCD.bmp";
inline constexpr QSize kDisplayRowSize { 240, 48 };
inline constexpr const char* kDisplayRowSmall = "MoLCD_sm.bmp";
inline constexpr QSize kDisplayRowSmallSize { 240, 20 };

// The performance wheels: the slot sets a wheel's size, the cap's height its
// travel (slot height less cap height).
inline constexpr const char* kWheelSlot = "SliderVBlue.bmp";
inline constexpr QSize kWheelSlotSize { 18, 90 };
inline constexpr const char* kWheelCap = "ThumbBlue.bmp";
inline constexpr QSize kWheelCapSize { 10, 20 };

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace PickerArtwork
