#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>

class QPainter;
class QRect;

// The colours of the global settings page and the panel ground its controls
// stand on.
namespace GlobalsLook {

inline constexpr QRgb kValueText = ArtPalette::kDisplayText;
inline constexpr QRgb kCaptionText = 0xFFFFFF;
inline constexpr QRgb kFrameText = ArtPalette::kFrameText;

// Lays into g, whose origin is the top-left of `place` on the page, the part
// of the page's tiled panel ground that lies under `place`, so that a
// control's face joins the page without a seam wherever it stands.
void layPanelUnder(QPainter& g, const QRect& place);

} // namespace GlobalsLook
