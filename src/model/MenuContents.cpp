/*
 * Builds flat menus as plain MenuEntry trees. Each builder returns a fresh untitled root whose
 * items carry the chosen value as their tag.
 */
#include "model/MenuContents.h"

#include "model/CategoryNames.h"
#include "model/ValueTexts.h"

#include <algorithm>

namespace Vozavor_DI1_Module {

MenuEntry valueMenu(const std::function<std::string(std::int64_t)>& text, std::optional<std::int64_t> maximum)
{
    // The maximum can only shorten the list. A maximum of 500 still stops at 101, one of 7 stops
    // at 7, and a negative maximum leaves the root empty.
    const std::int64_t last = std::min(kValueMenuLimit - 1, maximum.value_or(kValueMenuLimit - 1));
    MenuEntry root = MenuEntry::submenu({});
    for (std::int64_t value = 0; value <= last; ++value) {
        std::string entry = text(value);
        // A gap ends the menu, so values after it are never offered.
        if (entry.empty()) {
            break;
        }
        root.entries.push_back(MenuEntry::item(std::move(entry), value));
    }
    return root;
}

MenuEntry programValueMenu(std::int64_t code, std::optional<std::int64_t> maximum)
{
    return valueMenu([code](std::int64_t value) { return SndValDes(code, value); }, maximum);
}

} // namespace Vozavor_DI1_Module

namespace Declaration_Module {

MenuEntry categoryMenu()
{
    MenuEntry root = MenuEntry::submenu({});
    for (std::size_t category = 0; category < CategoryNames::kNamedCount; ++category) {
        root.entries.push_back(MenuEntry::item(CategoryNames::Labels[category], static_cast<std::int64_t>(category)));
    }
    return root;
}

} // namespace Declaration_Module
