#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <QSize>
#include <vector>

// The pictures of the parameter controls, each drawn by our own code and
// registered in the artwork registry under the file name the faces ask for,
// at the size they expect: the knob film strip, the value display boxes, the
// lamp buttons and the two-zone selector's lamps. The LEDs and the shared
// backgrounds are the drawn widgets' (WidgetArtwork).
namespace ControlArtwork {

// The knob film strip; the start-up makes Additions_Module::KnobFilmImage
// from the picture of this name. 61 frames of 56 x 56 at a 58-px pitch,
// transparent around each knob.
inline constexpr const char* kKnobFilm = "basicrez.dat";
inline constexpr int kKnobFrames = 61;
inline constexpr int kKnobFrameSize = 56;
inline constexpr int kKnobFramePitch = 58;
inline constexpr QSize kKnobFilmSize { kKnobFramePitch * (kKnobFrames - 1) + kKnobFrameSize, kKnobFrameSize };

// Value boxes: the dark display (its left part is cut to the box's width)
// and its right end with the menu arrow.
inline constexpr const char* kLabelBoxLeft = "LabelBoxL.png";
inline constexpr const char* kLabelBoxRight = "LabelBoxR.png";
// Lamp buttons, unlit and lit amber; the arpeggiator's larger lamp is lit
// green.
inline constexpr const char* kLampOff = "DozMidOff.png";
inline constexpr const char* kLampOn = "DozMidOn.png";
inline constexpr const char* kArpLampOff = "DozArp_off.png";
inline constexpr const char* kArpLampOn = "DozArp_on.bmp";
// The two lamps of the two-zone selector.
inline constexpr const char* kRectLedOff = "LED_Rect0.png";
inline constexpr const char* kRectLedOn = "LED_Rect1.png";

using Picture = ArtworkSet::Picture;

// Every picture registered here, with its size.
const std::vector<Picture>& pictures();

using Registration = ArtworkSet::Registration;

void registerPictures(Registration registration = Registration::KeepExisting);

// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace ControlArtwork
