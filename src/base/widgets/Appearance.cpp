/*
 * Calls the appearance dark when the active window colour's lightness (0 to 255) is below 128. The
 * form with no arguments reads the application palette.
 */
#include "base/widgets/Appearance.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace Appearance {

namespace {
constexpr int kMiddleLightness = 128;
} // namespace

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightness() < kMiddleLightness;
}

bool isDark()
{
    return isDark(QGuiApplication::palette());
}

} // namespace Appearance
