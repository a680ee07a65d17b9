/*
 * Sizes and places the main window. It combines the saved ED_WIN_W and ED_WIN_H with the primary
 * screen's usable area through MainWindowPlacement. With no primary screen the window stays
 * unchanged.
 */
#include "base/widgets/MainWindowOnScreen.h"

#include "base/MainWindowPlacement.h"
#include "base/Preferences_Module.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Preferences_Module {

namespace {

int toPixels(std::int64_t value)
{
    // Clamps the 64-bit placement value into the int range so the cast cannot wrap. A value above
    // the int maximum becomes that maximum.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void set_EditXposition(QWidget& mainWindow)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect usable = screen->availableGeometry();
    const MainWindowPlacement placement
        = MainWindowPlacement::forScreen(usable.width(), usable.height(), ED_WIN_W, ED_WIN_H);
    // The offsets count from the screen's top-left corner, as the saved
    // rectangle does.
    QRect rectangle = mainWindow.geometry();
    // The width is always set. Height, left and top change only when the placement holds a value;
    // otherwise the window keeps its current ones.
    rectangle.setWidth(toPixels(placement.width));
    if (placement.left)
        rectangle.moveLeft(toPixels(*placement.left));
    if (placement.height)
        rectangle.setHeight(toPixels(*placement.height));
    if (placement.top)
        rectangle.moveTop(toPixels(*placement.top));
    mainWindow.setGeometry(rectangle);
}

} // namespace Preferences_Module
