#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One entry of a pop-up menu: an item that can be chosen (its text and tag), a
// submenu title holding further entries, or a separator line. Menus are built
// as plain data and handed to the pop-up service, which shows them and answers
// with the tag of the chosen item; the root of a menu is a submenu without
// title.
struct MenuEntry {
    enum class Kind { Item, Submenu, Separator };

    static constexpr std::int64_t kNoTag = -1;

    Kind kind = Kind::Submenu;
    std::string text;
    std::int64_t tag = kNoTag; // items only
    bool checked = false; // items only: shown with a check mark
    std::vector<MenuEntry> entries; // submenus only, in display order

    static MenuEntry item(std::string text, std::int64_t tag);
    static MenuEntry submenu(std::string title);
    static MenuEntry separatorLine();

    // True when this entry, or an entry anywhere below it, can be chosen.
    bool offersChoice() const;

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

namespace Declaration_Module {

// The root of the pop-up menu built or shown last. Every menu builder puts a
// fresh root here, releasing the one before; the root keeps its entries until
// the next builder replaces it. Empty at start.
inline std::optional<MenuEntry> BaseMenu;

} // namespace Declaration_Module
