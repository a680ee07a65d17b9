#pragma once

#include <QStringList>

#include <cstdint>

namespace Program_Module {

// The context menu of the program lists, built from item texts: an item that
// is exactly "-" is a separator line and an empty item makes no entry, but
// both keep their places. Shows the menu at (x, y) in screen coordinates and
// waits until it closes; answers the chosen item's position in `items`, so
// callers index their own list with it, or -1 when nothing was chosen. A list
// with nothing to choose shows no menu and answers -1.
std::int64_t PopMenu(const QStringList& items, std::int64_t x, std::int64_t y);

} // namespace Program_Module
