#pragma once

#include <QRect>

class QWidget;

// Keeps a window whole on a screen too small for it. The usable area is the
// screen less its panels and docks; the window manager's title bar and frame
// stand above and around the window's own rectangle, and until a window has
// been shown the platform cannot say how tall they are, so room for them is
// kept. On a screen that holds the window nothing is changed.
class ScreenFit {
public:
    // Room kept for the title bar and frame when the platform reports less
    // or nothing.
    static constexpr int kFrameAllowance = 30;

    // The usable area of the screen the window opens on; empty without one.
    static QRect usableArea(const QWidget& window);
    // The height the title bar and frame add to the window.
    static int frameHeight(const QWidget& window);
    // Whether a window of that height, its frame not counted, stands whole
    // on the screen it opens on.
    static bool holds(const QWidget& window, int height);
    // Shortens a window taller than the usable height to that height and
    // moves it, title bar included, into the usable area; a window the
    // program placed is moved back into the area where it runs off.
    // Returns whether the window was shortened.
    static bool bringOnScreen(QWidget& window);
};
