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

// The colours below are each shared by several windows or drawings; each
// file gives its own name to the use it makes of them.

// Window grounds.
inline constexpr QRgb kMainGround = 0x202124; // the main window, the library panels on it
inline constexpr QRgb kWindowGround = 0x282828; // the menu bar, the librarian, the captioned LED check box
inline constexpr QRgb kToolWindowGround = 0x292929; // the status line, the mouse pad, the virtual piano

// Texts on the dark windows.
inline constexpr QRgb kLightText = 0xF4F4F4; // button captions, labels, list names
inline constexpr QRgb kFrameText = 0xF0F0F0; // framed captions, the on-line mark
inline constexpr QRgb kStatusText = 0xE9E9E9; // the status line, the note names beside the sequencer rows
inline constexpr QRgb kMenuBarText = 0xE8EAED;
inline constexpr QRgb kDisabledText = 0x8A8F96;
inline constexpr QRgb kButtonFace = 0x5A5D62; // the push buttons of the styled windows

// Drawn lists and grids.
inline constexpr QRgb kListNumber = 0xECB613; // the amber of the numbers and headings
inline constexpr QRgb kListNumberSelected = 0xF0C646;
inline constexpr QRgb kListNameSelected = 0xFFFFFE;
inline constexpr QRgb kListLine = 0x8F8F8F; // under each row, round the list
inline constexpr QRgb kListSelection = 0x0078D7; // the selected row's fill
inline constexpr QRgb kListHighlight = 0x0093D9; // the collection's highlight, the button of the view shown
inline constexpr QRgb kCellGround = 0x0D1317; // the program cells of the selection and write windows
inline constexpr QRgb kPlaceText = 0xD3A412; // bank places beside the names
inline constexpr QRgb kPlaceTextDark = 0xB58B0F;
inline constexpr QRgb kCategoryText = 0x6098D7; // the category column; the light highlight of a selected row
inline constexpr QRgb kStripedRowEven = 0x353535;
inline constexpr QRgb kStripedRowOdd = 0x242424;
inline constexpr QRgb kStripedRowNumber = 0xEEC139;
inline constexpr QRgb kGridSelectedRow = 0x4E4E4E; // also the end line of a note in the step strip
inline constexpr QRgb kGridLines = 0x7C7C7C;

// The sequencer's surfaces.
inline constexpr QRgb kSequencerGround = 0x423E44;
inline constexpr QRgb kSequencerGridLine = 0x2D2B26;
inline constexpr QRgb kSequencerBlackKey = 0x504C46; // the black keys' rows, the seams between keys
inline constexpr QRgb kStepText = 0xD3D3D3; // the step strip's texts, the note list's velocity rows
inline constexpr QRgb kDimFrame = 0x6A6A6A; // released arrow buttons, the dotted grid of the function rows

// Drawn controls and pictures.
inline constexpr QRgb kOutline = 0x0E0F11; // lamp buttons, the splash panel, the gaps between keys
inline constexpr QRgb kDeepShadow = 0x0A0B0D; // under the knobs, round the wheel slot
inline constexpr QRgb kRecess = 0x08090B; // the deepest recess: the wheel slot, the screen's shadow
inline constexpr QRgb kGroove = 0x17181B; // an unlit groove, such as the knob's arc
inline constexpr QRgb kAccentBlueLit = 0x49BDF5; // the lit knob arc, the wheel's end marks
inline constexpr QRgb kRaisedTop = 0x3A3E45; // the light top of a raised body
inline constexpr QRgb kLitTopEdge = 0x4A4F58; // dark buttons and picker rows
inline constexpr QRgb kLowerBevel = 0x17191C; // dark buttons and the wheel slot's body
inline constexpr QRgb kSilverLine = 0xC0C0C0; // inner button outlines, the channel box arrows
inline constexpr QRgb kScreenFrame = 0x606060; // round the morph screen and the pads
inline constexpr QRgb kBrightTitle = 0xE8EBEF; // the splash title, the closed lock's shackle
inline constexpr QRgb kDisplayText = 0xFFB0B0; // values on the red displays

// The same colour with full alpha, for the files that write their pixels
// straight into an image (where an alpha of 0 would be transparent).
inline constexpr QRgb opaque(QRgb rgb)
{
    return rgb | 0xFF000000U;
}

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
