#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

// The four shared background pictures of the editor, made once at start-up.
// Panels and controls copy the rectangle under them out of these instead of
// painting a background of their own, so the editor reads as one panel.
namespace Back_Module {

// The artwork of the editor: the top frame's groups in the top band (y 0 to
// 99), the voice page's groups below it, and the LED strips' backgrounds.
inline QImage di1_back;
// The plain panel texture behind every control face.
inline QImage ParGBack;
// Behind the high-pass (program byte 23) and low-pass (byte 19) cutoff knobs.
inline QImage kind_LR;
inline QImage kind_RL;

// The least each picture must cover for its readers.
inline constexpr QSize kEditorBackLeast { 1116, 700 };
inline constexpr QSize kPanelTextureLeast { 885, 120 };
inline constexpr QSize kKnobBackLeast { 54, 60 };

inline constexpr int kBrightening = 20;

// The unlit LEDs drawn into the editor artwork after the brightening (the
// time signature grid, the octave column and the arpeggiator mode column,
// and four pairs in the filter, modulation and aftertouch groups), in the
// order they are drawn.
inline constexpr std::array<QPoint, 26> kUnlitLedPoints { {
    { 146, 16 }, { 164, 16 }, { 146, 32 }, { 164, 32 }, { 146, 48 }, { 164, 48 }, { 146, 64 }, { 164, 64 }, { 146, 80 },
    { 164, 80 }, //
    { 309, 31 }, { 309, 48 }, { 309, 65 }, //
    { 384, 16 }, { 384, 32 }, { 384, 48 }, { 384, 64 }, { 384, 80 }, //
    { 1020, 132 }, { 1048, 132 }, { 1020, 232 }, { 1048, 232 }, { 1045, 332 }, { 1073, 332 }, { 1043, 432 },
    { 1071, 432 } //
} };

// Builds the four pictures from the registered artwork, brightened, and
// draws the unlit LEDs into the editor artwork. It always leaves four
// pictures: one whose artwork cannot be made becomes a plain panel of the
// least size, with one line on standard error, and the rest go on. The
// registered artwork itself is never changed, so a second run gives the
// same pictures.
void SetEditBack();

} // namespace Back_Module
