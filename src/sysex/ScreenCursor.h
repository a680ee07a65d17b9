#pragma once

#include <QPoint>

#include <functional>

// Where the mouse pointer is, in screen coordinates. Pop-up menus that open
// "at the mouse" read it through here, so that tests can place the pointer.

// The pointer's position from the source in use: the real pointer unless
// another source was installed.
QPoint screenCursorPosition();

// Makes `source` the source in use (empty: the real pointer again) and
// returns the one it replaces, so that a test can put it back.
std::function<QPoint()> installScreenCursorSource(std::function<QPoint()> source);
