/*
 * Hands out the pointer position from a file-local source function, empty by default, which falls
 * back to the real pointer; installing swaps the new source in and returns the old one.
 */
#include "sysex/ScreenCursor.h"

#include <QCursor>

#include <utility>

namespace {
std::function<QPoint()> installed;
} // namespace

QPoint screenCursorPosition()
{
    return installed ? installed() : QCursor::pos();
}

std::function<QPoint()> installScreenCursorSource(std::function<QPoint()> source)
{
    return std::exchange(installed, std::move(source));
}
