#pragma once

#include "model/Hook.h"

// What the windows of other folders ask of the main window, which connects
// its hooks while it exists; until then nothing happens.
namespace MainWindowHooks {

// Shows the main window, raises it above the others and makes it the
// active one.
inline Hook<void()> bringToFront { "MainWindowHooks::bringToFront", Hooks::setByMainWindow, Hooks::doNothing };

} // namespace MainWindowHooks
