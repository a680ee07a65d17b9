#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// The pictures of the drawn widgets and of the editor background, each drawn
// by our own code and registered in the artwork registry under the file name
// the windows ask for, at the size they expect.
namespace WidgetArtwork {

// Command button faces: body (never stretched, cut at the button's width)
// and end cap, for the silver styles 201 (16 high) and 202 (18 high) and the
// application's dark style 203.
inline constexpr const char* kSilverBody = "ButtSlvL.png";
inline constexpr const char* kSilverCap = "ButtSlvR.png";
inline constexpr const char* kSilverBody18 = "ButtSlvL18.png";
inline constexpr const char* kSilverCap18 = "ButtSlvR18.png";
inline constexpr const char* kDarkBody = "ButtSkL.png";
inline constexpr const char* kDarkCap = "ButtSkR.png";
// The MIDI window's buttons.
inline constexpr const char* kMidiSilverBody = "msButtSlvL.png";
inline constexpr const char* kMidiSilverCap = "msButtSlvR.png";
inline constexpr const char* kMidiSilverBody18 = "msButtSlvL18.png";
inline constexpr const char* kMidiSilverCap18 = "msButtSlvR18.png";
// Vertical scroll parts: the end squares and the thumb with its grip.
inline constexpr const char* kScrollTop = "Top_Ver.png";
inline constexpr const char* kScrollBottom = "Bottom_Ver.png";
inline constexpr const char* kScrollThumb = "Thumb_Ver.bmp";
// LEDs: the green ones of the check boxes, the red ones of the panel.
inline constexpr const char* kCheckLedOff = "LED_Ch0.bmp";
inline constexpr const char* kCheckLedOn = "LED_Ch1.bmp";
inline constexpr const char* kPanelLedOff = "FiltLED_0.bmp";
inline constexpr const char* kPanelLedOn = "FiltLED_1.bmp";
// The editor's background artwork.
inline constexpr const char* kEditorBack = "di1_back.bmp";
inline constexpr const char* kPanelTexture = "ParGBack.bmp";
inline constexpr const char* kHighPassKnobBack = "kind_LR.png";
inline constexpr const char* kLowPassKnobBack = "kind_RL.png";

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);
// The same, drawn for one use and not kept (see Artwork::uncachedPicture).
QImage uncachedPicture(const char* name);

} // namespace WidgetArtwork
