/*
 * Clamps numbers, fixes string lengths, tiles backgrounds and centres windows. MakeBackGround
 * draws at the grid that BackgroundTileOrigins computes, and CenterWithSize keeps its offsets on
 * screen through AssertSize.
 */
#include "base/widgets/Declaration_Module_Helpers.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace Declaration_Module {

std::int64_t AssertSize(std::int64_t value, std::int64_t minimum, std::int64_t maximum)
{
    if (value < minimum)
        return minimum;
    if (maximum < value)
        return maximum;
    return value;
}

std::string AssertString(std::string_view text, std::int64_t n)
{
    // A zero or negative n gives an empty string. Example: "abc" with n 5 gives "abc" plus two
    // blanks; with n 2 it gives "ab".
    const std::size_t length = n > 0 ? static_cast<std::size_t>(n) : 0;
    std::string result(text.substr(0, length));
    result.resize(length, ' ');
    return result;
}

std::vector<QPoint> BackgroundTileOrigins(int width, int height)
{
    std::vector<QPoint> origins;
    // Example: width 250 and height 100 give x 0, 100, 200, each with y 0 and 100, so six origins.
    // A negative width or height gives none.
    for (int x = 0; x <= width; x += kBackgroundTile) {
        for (int y = 0; y <= height; y += kBackgroundTile)
            origins.emplace_back(x, y);
    }
    return origins;
}

void MakeBackGround(QPainter& g, const QImage& background, int width, int height)
{
    const QRect tile(0, 0, kBackgroundTile, kBackgroundTile);
    for (const QPoint& origin : BackgroundTileOrigins(width, height))
        g.drawImage(origin, background, tile);
}

void CenterWithSize(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the usable rectangle is empty, so both offsets clamp to 0 and the
    // window goes to the top-left.
    const QRect usable = screen ? screen->availableGeometry() : QRect();
    const int width = window.width();
    const int height = window.height();
    window.show();
    // Example: a usable area of 1920 x 1080 and a window of 800 x 600 give top 240 and left 560. A
    // negative difference clamps to 0.
    const auto top = AssertSize((usable.height() - height) / 2, 0, usable.height());
    const auto left = AssertSize((usable.width() - width) / 2, 0, usable.width());
    window.setGeometry(static_cast<int>(left), static_cast<int>(top), width, height);
}

} // namespace Declaration_Module
