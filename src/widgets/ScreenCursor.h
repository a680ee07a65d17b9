#pragma once

#include <QPoint>

// Where the mouse pointer is, in screen coordinates. Pop-up menus that open
// "at the mouse" read it through here, so that tests can place the pointer.

// The pointer's position: the real pointer unless a test connected
// TestSeams::screenCursor.
QPoint screenCursorPosition();
