/*
 * Chooses the main window's start width and, where the saved size fits the usable screen, a
 * centred left, height and top.
 */
#include "base/MainWindowPlacement.h"

#include <algorithm>

MainWindowPlacement MainWindowPlacement::forScreen(
    std::int64_t usableWidth, std::int64_t usableHeight, std::int64_t savedWidth, std::int64_t savedHeight)
{
    MainWindowPlacement placement;
    const bool wideScreen = usableWidth > kNarrowScreen;
    if (savedWidth < kSmallestSavedSize || savedHeight < kSmallestSavedSize) {
        placement.width = wideScreen ? kFirstRunWidth : kNarrowScreen;
        return placement;
    }
    if (savedWidth <= usableWidth) {
        placement.width = savedWidth;
        // A saved width of 1200 on a usable width of 1440 gives left (1440 - 1200) / 2 = 120.
        placement.left = std::max<std::int64_t>((usableWidth - savedWidth) / 2, 0);
    } else {
        placement.width = wideScreen ? kReducedWidth : kNarrowScreen;
    }
    // On 900 usable pixels a saved height of 880 is used, but 890 is not.
    if (savedHeight <= usableHeight - kHeightMargin) {
        placement.height = savedHeight;
        placement.top = std::max<std::int64_t>((usableHeight - savedHeight) / 2, 0);
    }
    return placement;
}
