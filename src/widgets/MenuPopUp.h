#pragma once

#include "model/MenuEntry.h"

#include <QPoint>

#include <cstdint>

// Shows menus built as plain data through the pop-up service.
namespace MenuPopUp {

// Shows the entries of `root` as a pop-up at `position` and waits until it
// closes; answers the chosen item's tag, or -1 when the menu was dismissed or
// offers nothing to choose (such a menu is not shown at all).
std::int64_t show(const MenuEntry& root, QPoint position);

// The mouse position moved `xOffset` to the left, read now: builders call it
// once their list is complete, just before showing.
QPoint atMouseLessOffset(std::int64_t xOffset);

} // namespace MenuPopUp
