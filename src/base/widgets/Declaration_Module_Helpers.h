#pragma once

#include <QPoint>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QImage;
class QPainter;
class QWidget;

// Small routines that windows and controls of many subsystems share.
namespace Declaration_Module {

// The side of the square cut from the top-left of the background picture.
inline constexpr int kBackgroundTile = 100;

// value below minimum gives minimum; otherwise value above maximum gives
// maximum. The minimum test comes first, so with maximum below minimum a
// value at or above minimum gives maximum.
std::int64_t AssertSize(std::int64_t value, std::int64_t minimum, std::int64_t maximum);

// The text cut to its first n bytes, or padded with blanks to n bytes.
std::string AssertString(std::string_view text, std::int64_t n);

// Where the tiles of a background go: every x = 0, 100, 200 ... up to and
// including width, each with every y = 0, 100 ... up to and including height,
// columns first. The last tiles reach past the area and are cut by the
// painter.
std::vector<QPoint> BackgroundTileOrigins(int width, int height);

// Tiles the top-left 100 x 100 of the background picture (the parameter
// panel's background) over the area from (0, 0) to (width, height), unscaled.
void MakeBackGround(QPainter& g, const QImage& background, int width, int height);

// Shows the window, then centres it in the usable area of the main screen,
// each offset kept within 0 and the usable size (a window wider than the
// screen goes to left 0). The offsets count from the screen's top-left
// corner.
void CenterWithSize(QWidget& window);

} // namespace Declaration_Module
