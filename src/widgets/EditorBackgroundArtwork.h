#pragma once

#include <QSize>

class QPainter;

// The artwork of the editor's shared backgrounds, drawn in the colours that
// the start-up brightening turns into the panel's (ArtPalette).
namespace EditorBackgroundArtwork {

inline constexpr QSize kEditorBackSize { 1116, 700 };
inline constexpr QSize kPanelTextureSize { 885, 120 };
inline constexpr QSize kKnobBackSize { 54, 60 };
// The knob stands with its centre here in its box.
inline constexpr double kKnobCentreX = 27.0;
inline constexpr double kKnobCentreY = 27.0;

// The editor: the top frame's groups in the top band, the voice page's groups
// below, each a bevelled panel with its title, the captions beside its
// controls and the value names of its LED strips. Inside every control's box
// the panel is plain, since the control's face covers it.
void paintEditorBack(QPainter& painter, const QSize& size);

// The plain panel, seamless anywhere.
void paintPanelTexture(QPainter& painter, const QSize& size);

// The panel behind the two filter cutoff knobs: an arc around the knob whose
// light runs the way the filter closes, left to right for the high-pass
// filter, right to left for the low-pass filter.
void paintHighPassKnobBack(QPainter& painter, const QSize& size);
void paintLowPassKnobBack(QPainter& painter, const QSize& size);

} // namespace EditorBackgroundArtwork
