/*
 * Shows a context menu through the platform prompts and turns its answer into an item position or
 * Prompts::kNoChoice. isChoosable checks both the list before showing and the answer after it, so
 * a separator or empty item is never returned.
 */
#include "widgets/PopMenu.h"

#include "platform/Prompts.h"

#include <algorithm>
#include <limits>

namespace Program_Module {

namespace {

bool isChoosable(const QString& item)
{
    return !item.isEmpty() && item != QLatin1String("-");
}

int toScreenCoordinate(std::int64_t value)
{
    // Clamps rather than truncates, so a coordinate above INT_MAX lands on INT_MAX instead of
    // wrapping to a negative value.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::int64_t PopMenu(const QStringList& items, std::int64_t x, std::int64_t y)
{
    if (std::none_of(items.begin(), items.end(), isChoosable)) {
        return Prompts::kNoChoice;
    }
    const int chosen = prompts().popUpMenu(items, QPoint(toScreenCoordinate(x), toScreenCoordinate(y)));
    // Only a position that holds an entry is an answer.
    if (chosen < 0 || chosen >= items.size() || !isChoosable(items[chosen])) {
        return Prompts::kNoChoice;
    }
    return chosen;
}

} // namespace Program_Module
