/*
 * The factory helpers fill only the fields their kind uses, so submenus and separators keep tag
 * kNoTag. offersChoice walks the tree recursively.
 */
#include "model/MenuEntry.h"

#include <algorithm>
#include <utility>

MenuEntry MenuEntry::item(std::string text, std::int64_t tag)
{
    MenuEntry entry;
    entry.kind = Kind::Item;
    entry.text = std::move(text);
    entry.tag = tag;
    return entry;
}

MenuEntry MenuEntry::submenu(std::string title)
{
    MenuEntry entry;
    entry.kind = Kind::Submenu;
    entry.text = std::move(title);
    return entry;
}

MenuEntry MenuEntry::separatorLine()
{
    MenuEntry entry;
    entry.kind = Kind::Separator;
    return entry;
}

bool MenuEntry::offersChoice() const
{
    switch (kind) {
    case Kind::Item:
        return true;
    case Kind::Submenu:
        // A submenu that is empty, or holds only separators and empty submenus, offers nothing.
        return std::any_of(entries.begin(), entries.end(), [](const MenuEntry& e) { return e.offersChoice(); });
    case Kind::Separator:
        return false;
    }
    return false;
}
