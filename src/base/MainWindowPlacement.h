#pragma once

#include <cstdint>
#include <optional>

// Where the main window goes at start, from the saved width and height and
// the usable area of the first screen. A value left empty stays as the
// window's own layout gives it. The saved left and top play no part.
struct MainWindowPlacement {
    // A saved width or height below this is no saved size (a first run has
    // zeros).
    static constexpr std::int64_t kSmallestSavedSize = 500;
    // Width without a saved size, on a screen wider than kNarrowScreen.
    static constexpr std::int64_t kFirstRunWidth = 1154;
    // Width of a saved size too wide for the screen, on a wide screen.
    static constexpr std::int64_t kReducedWidth = 1074;
    // Width on a screen at most this wide, when the saved width is not used.
    static constexpr std::int64_t kNarrowScreen = 1024;
    // A saved height is used only when it leaves this much of the usable
    // height free.
    static constexpr std::int64_t kHeightMargin = 20;

    std::int64_t width = 0;
    std::optional<std::int64_t> left;
    std::optional<std::int64_t> height;
    std::optional<std::int64_t> top;

    // usableWidth and usableHeight: the first screen less menu bar and dock;
    // savedWidth and savedHeight: ED_WIN_W and ED_WIN_H.
    static MainWindowPlacement forScreen(
        std::int64_t usableWidth, std::int64_t usableHeight, std::int64_t savedWidth, std::int64_t savedHeight);

    friend bool operator==(const MainWindowPlacement&, const MainWindowPlacement&) = default;
};
