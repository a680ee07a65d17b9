#pragma once

#include "model/PageInFront.h"

#include <QRect>
#include <cstdint>

class QWidget;

// The page switch and the layout of the main window: one page at a time in
// the edit rectangle between the top strip and the side panels, the top
// strip and the voice page at most 1110 px wide and centred beyond that.
// The page in front is Display_Type (model/PageInFront.h).
namespace DI1_FunctionsModule {

inline constexpr int kTopStripHeight = 112;
inline constexpr int kWidestStrip = 1110;
// Tops of parked pages, far above the window.
inline constexpr int kParkedTop = -10100;
inline constexpr int kParkedSequencerTop = -11100;
inline constexpr int kParkedGlobalTop = -12100;

// Makes page t (1..6) the page in front. Nothing happens for the page that
// is in front already, for a number outside 1..6 or for a page the window
// does not hold. The registered hidden step of the page that leaves runs
// once its panel is parked, then the shown step of page t once it is shown
// (PageRegistry).
void OrganizeEdit(std::int64_t t);

// Lays out the top strip, the visible page and the side panels for the
// window's current size; first closes a visible splash or About panel.
void ResizeAll();

// The edit rectangle, computed afresh from the window each time. A window
// too small for it gives a width or height of 0, never less.
int Edit_Left();
int Edit_Top();
int Edit_Width();
int Edit_Height();

// Left edge and width of the top strip and the voice page in a window of
// the given width whose edit area has the given left and width.
struct StripPlacement {
    int left = 0;
    int width = 0;
};
StripPlacement stripPlacement(int windowWidth, int editLeft, int editWidth);

// Sets a panel's bounds, touching the panel only when they differ.
void setBoundsIfChanged(QWidget& panel, const QRect& bounds);

} // namespace DI1_FunctionsModule
