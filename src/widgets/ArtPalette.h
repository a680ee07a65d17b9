#pragma once

#include <QColor>
#include <QRgb>

// The colours of the editor's panel, as the user sees them. Every drawn
// control and every generated picture takes its colours from here, so that
// the editor reads as one dark hardware panel.
//
// The shared background pictures are brightened once at start-up (by
// kBackgroundBrightening); their artwork is therefore drawn in the colour
// beforeBrightening(c), so that c is what appears on screen. The panel
// colours and the unlit red LED, which go into those pictures, keep their
// channels within kBackgroundBrightening..255 - kBackgroundBrightening, so
// the change never clips.
namespace ArtPalette {

inline constexpr int kBackgroundBrightening = 20;

// Panels.
inline constexpr QRgb kPanelInterior = 0x2E3136; // every group panel, behind every control
inline constexpr QRgb kPanelGap = 0x1A1B1E; // the seams between panels
inline constexpr QRgb kBevelLight = 0x50555D; // top and left edge of a raised panel
inline constexpr QRgb kBevelDark = 0x16171A; // bottom and right edge
inline constexpr QRgb kTitleText = 0x8FC6E4; // group titles
inline constexpr QRgb kCaptionText = 0xE2E5EA; // captions beside the controls
inline constexpr QRgb kValueText = 0xB9C0C9; // value names beside the LED strips

// The blue of the application's button style (its lit top edge, and the
// frame colour the style's preset gives).
inline constexpr QRgb kAccentBlue = 0x2D8CBA;

// The red LEDs of the panel (strips, three-position switches, single LEDs).
inline constexpr QRgb kLedRedUnlit = 0x5C1C1A;
inline constexpr QRgb kLedRedUnlitRim = 0x2C1616;
inline constexpr QRgb kLedRedLit = 0xFF3A22;
inline constexpr QRgb kLedRedGlow = 0xFFB08C;

// The green LEDs of the check boxes.
inline constexpr QRgb kLedGreenUnlit = 0x1F3A22;
inline constexpr QRgb kLedGreenUnlitRim = 0x101A12;
inline constexpr QRgb kLedGreenLit = 0x3CFF5A;
inline constexpr QRgb kLedGreenGlow = 0xC8FFD0;

// The ground the captioned LED check box paints itself.
inline constexpr QRgb kCheckBoxGround = 0x282828;

inline QColor colour(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// The colour to draw into a background picture so that `shown` appears after
// the start-up brightening.
inline QColor beforeBrightening(QRgb shown)
{
    return QColor(qRed(shown) - kBackgroundBrightening, qGreen(shown) - kBackgroundBrightening,
        qBlue(shown) - kBackgroundBrightening);
}

} // namespace ArtPalette
