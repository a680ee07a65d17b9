/*
 * Keeps menu commands by case-insensitive name, each with a handler, an optional availability test
 * and its last result. A table other than the shared registered() one passes a name to the shared
 * table when it has no entry for that name or only a waiting one. A waiting entry can add its own
 * availability test, and frame_, when set, wraps the shared call. invoke returns nullopt when
 * nothing handles the name.
 */
#include "shell/MenuHandlers.h"

MenuHandlers& MenuHandlers::registered()
{
    static MenuHandlers table;
    return table;
}

QString MenuHandlers::key(QStringView name)
{
    // Lower-casing makes "Save" and "save" one entry, and names() returns these lowered keys.
    return name.toString().toLower();
}

void MenuHandlers::add(QStringView name, Handler handler, Availability available)
{
    entries_[key(name)] = { std::move(handler), std::move(available), false, std::nullopt };
}

void MenuHandlers::addWaiting(QStringView name, Availability alsoAvailable)
{
    entries_[key(name)] = { {}, std::move(alsoAvailable), true, std::nullopt };
}

bool MenuHandlers::servedByRegistered(QStringView name) const
{
    // The shared table never passes a name to itself, which also ends the lookup there.
    if (this == &registered())
        return false;
    const auto found = entries_.find(key(name));
    if (found != entries_.end() && !found->second.waiting)
        return false;
    return registered().has(name);
}

bool MenuHandlers::has(QStringView name) const
{
    return entries_.count(key(name)) != 0;
}

bool MenuHandlers::isAvailable(QStringView name) const
{
    const auto found = entries_.find(key(name));
    if (servedByRegistered(name)) {
        // No entry, or an entry without a test, adds no condition.
        const bool alsoAvailable = found == entries_.end() || !found->second.available || found->second.available();
        return alsoAvailable && registered().isAvailable(name);
    }
    if (found == entries_.end() || found->second.waiting)
        return false;
    const Entry& entry = found->second;
    return !entry.available || entry.available();
}

std::optional<bool> MenuHandlers::invoke(QStringView name, std::int64_t index)
{
    const auto found = entries_.find(key(name));
    if (servedByRegistered(name)) {
        const auto run = [&] { return registered().invoke(name, index).value_or(false); };
        const bool handled = frame_ ? frame_(run) : run();
        // The shared result is also kept here for lastResult.
        if (found != entries_.end())
            found->second.lastResult = handled;
        return handled;
    }
    // A waiting entry that the shared table does not serve has no handler of its own, so the call
    // gives nullopt.
    if (found == entries_.end() || !found->second.handler)
        return std::nullopt;
    const bool handled = found->second.handler(index);
    found->second.lastResult = handled;
    return handled;
}

std::optional<bool> MenuHandlers::lastResult(QStringView name) const
{
    const auto found = entries_.find(key(name));
    if (found != entries_.end())
        return found->second.lastResult;
    if (this != &registered())
        return registered().lastResult(name);
    return std::nullopt;
}

std::vector<QString> MenuHandlers::names() const
{
    std::vector<QString> result;
    for (const auto& [name, entry] : entries_)
        result.push_back(name);
    return result;
}

std::vector<QString> MenuHandlers::waitingNames() const
{
    std::vector<QString> result;
    for (const auto& [name, entry] : entries_) {
        if (entry.waiting)
            result.push_back(name);
    }
    return result;
}
