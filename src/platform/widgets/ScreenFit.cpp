/*
 * Fits a window into the usable area of its screen, falling back to the primary screen.
 * frameHeight takes the frame the platform reports but never less than kFrameAllowance, and holds
 * compares the window's height plus that frame with the area. bringOnScreen uses holds to decide
 * whether to shorten the window. It then clamps the top so the title bar stays below the area's
 * top and the bottom frame above its bottom, and clamps the left edge the same way.
 */
#include "platform/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The frame below the window, where the platform knows it.
int bottomFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins().bottom() : 0;
}

} // namespace

QRect ScreenFit::usableArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int ScreenFit::frameHeight(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    const int known = handle ? handle->frameMargins().top() + handle->frameMargins().bottom() : 0;
    return std::max(known, kFrameAllowance);
}

bool ScreenFit::holds(const QWidget& window, int height)
{
    const QRect area = usableArea(window);
    // With no screen area there is nothing to measure against, so any height counts as holding and
    // nothing is moved.
    return area.isEmpty() || height + frameHeight(window) <= area.height();
}

bool ScreenFit::bringOnScreen(QWidget& window)
{
    const QRect area = usableArea(window);
    if (area.isEmpty())
        return false;
    const int frame = frameHeight(window);
    const int below = bottomFrame(window);
    // Before the window is shown nothing is reported, so the frame is the 30-pixel allowance,
    // below is 0 and all 30 pixels are kept above the window.
    const int above = frame - below;
    QRect place = window.geometry();
    const bool shortened = !holds(window, place.height());
    // Where the program did not place the window and it fits, the window
    // manager places it.
    if (!shortened && !window.testAttribute(Qt::WA_Moved))
        return false;
    if (shortened) {
        // On an area 768 high with a 30-pixel frame the window gets 738, unless its minimum height
        // is larger.
        place.setHeight(std::max(area.height() - frame, window.minimumHeight()));
        if (!window.testAttribute(Qt::WA_Moved))
            place.moveLeft(area.left() + std::max((area.width() - place.width()) / 2, 0));
    }
    const int lowestTop = area.top() + above;
    // The max keeps the clamp's bounds in order for a window still too tall because of its minimum
    // height. With an area from 0 to 767, below 0 and height 738, both bounds are 30.
    const int highestTop = std::max(area.bottom() + 1 - below - place.height(), lowestTop);
    place.moveTop(std::clamp(place.top(), lowestTop, highestTop));
    const int highestLeft = std::max(area.right() + 1 - place.width(), area.left());
    place.moveLeft(std::clamp(place.left(), area.left(), highestLeft));
    if (place != window.geometry())
        window.setGeometry(place);
    return shortened;
}
