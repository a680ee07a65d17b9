#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>

// The colours of the parameter controls' own pictures, chosen to sit on the
// editor's dark panel (ArtPalette): dark bevelled knob bodies with a bright
// pointer and a lit arc in the panel's blue, dark display boxes whose texts
// glow like a red display, amber and green lamp buttons.
namespace ControlPalette {

// Knobs.
inline constexpr QRgb kKnobShadow = ArtPalette::kDeepShadow;
inline constexpr QRgb kKnobRimLight = 0x7A818B; // top left of the bevel
inline constexpr QRgb kKnobRimDark = 0x121316; // bottom right of the bevel
inline constexpr QRgb kKnobFaceTop = 0x3B3F46;
inline constexpr QRgb kKnobFaceBottom = 0x1E2024;
inline constexpr QRgb kKnobPointer = 0xF6F8FA;
inline constexpr QRgb kKnobPointerShadow = 0x050506;
inline constexpr QRgb kKnobTrack = ArtPalette::kGroove; // the arc's unlit groove
inline constexpr QRgb kKnobArcLit = ArtPalette::kAccentBlueLit;
inline constexpr QRgb kKnobArcGlow = ArtPalette::kAccentBlue; // the panel's accent blue
inline constexpr QRgb kKnobTick = 0x7C838D;

// Value display boxes.
inline constexpr QRgb kDisplayTop = 0x1E1414;
inline constexpr QRgb kDisplayBottom = 0x0C0808;
inline constexpr QRgb kDisplayOutline = 0x050404;
inline constexpr QRgb kDisplayLowerEdge = 0x5A6069; // light catching the recess
inline constexpr QRgb kDisplayArrow = 0xD08080;

// Lamp buttons.
inline constexpr QRgb kButtonTop = 0x555A62;
inline constexpr QRgb kButtonBottom = 0x2A2D32;
inline constexpr QRgb kButtonOutline = ArtPalette::kOutline;
inline constexpr QRgb kButtonHighlight = 0x8A919B;
inline constexpr QRgb kLampWindow = 0x0B0B0C;
inline constexpr QRgb kAmberUnlit = 0x3C2C12;
inline constexpr QRgb kAmberUnlitEdge = 0x231A0B;
inline constexpr QRgb kAmberLit = 0xFFAA22;
inline constexpr QRgb kAmberHot = 0xFFF0B8;
inline constexpr QRgb kGreenUnlit = 0x173020;
inline constexpr QRgb kGreenUnlitEdge = 0x0D1C12;
inline constexpr QRgb kGreenLit = 0x35F06A;
inline constexpr QRgb kGreenHot = 0xD8FFE4;

// The colours the faces write their texts in.
inline constexpr QRgb kKnobValueText = 0xFFFFFF;
inline constexpr QRgb kValueBoxText = ArtPalette::kDisplayText;
inline constexpr QRgb kSmallValueBoxText = 0xB6FFFD;
inline constexpr QRgb kCaptionText = 0xFFFFFF;

} // namespace ControlPalette
