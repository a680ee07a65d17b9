/*
 * Keeps one entry per name in an ordered map keyed by the lower-cased name, so every lookup goes
 * through key and "Send" and "SEND" reach the same entry.
 */
#include "editor/MenuHandlers.h"

QString MenuHandlers::key(QStringView name)
{
    return name.toString().toLower();
}

void MenuHandlers::add(QStringView name, Handler handler, Availability available)
{
    // Replacing an entry also resets its last result to none.
    entries_[key(name)] = { std::move(handler), std::move(available), std::nullopt };
}

bool MenuHandlers::has(QStringView name) const
{
    return entries_.count(key(name)) != 0;
}

bool MenuHandlers::isAvailable(QStringView name) const
{
    const auto found = entries_.find(key(name));
    if (found == entries_.end())
        return false;
    // An entry with no availability test counts as available.
    return !found->second.available || found->second.available();
}

std::optional<bool> MenuHandlers::invoke(QStringView name, std::int64_t index)
{
    const auto found = entries_.find(key(name));
    // An entry whose handler is empty returns none and keeps its previous last result.
    if (found == entries_.end() || !found->second.handler)
        return std::nullopt;
    const bool handled = found->second.handler(index);
    found->second.lastResult = handled;
    return handled;
}

std::optional<bool> MenuHandlers::lastResult(QStringView name) const
{
    const auto found = entries_.find(key(name));
    if (found == entries_.end())
        return std::nullopt;
    return found->second.lastResult;
}

std::vector<QString> MenuHandlers::names() const
{
    std::vector<QString> result;
    // The names come out in the map's order, sorted by QString comparison of the lower-cased keys.
    for (const auto& [name, entry] : entries_)
        result.push_back(name);
    return result;
}
