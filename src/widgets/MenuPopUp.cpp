/*
 * Converts plain MenuEntry trees into pop-up entries and shows them through the prompts service,
 * answering kNoChoice when nothing is chosen or nothing can be. atMouseLessOffset gives a point to
 * the left of the mouse without overflowing int.
 */
#include "widgets/MenuPopUp.h"

#include "platform/Prompts.h"
#include "widgets/ScreenCursor.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace MenuPopUp {

namespace {

// Model texts are the instrument's bytes (category names may come from its
// files); Latin-1 shows every byte as one character and never fails.
QString toText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Converts recursively: a submenu carries its own converted entries and no tag, a separator
// becomes the text "-", and an item keeps its text, check mark and a tag narrowed to int.
std::vector<PopUpMenuEntry> toPopUpEntries(const std::vector<MenuEntry>& entries)
{
    std::vector<PopUpMenuEntry> out;
    out.reserve(entries.size());
    for (const MenuEntry& entry : entries) {
        PopUpMenuEntry shown;
        switch (entry.kind) {
        case MenuEntry::Kind::Item:
            shown.text = toText(entry.text);
            shown.tag = static_cast<int>(entry.tag);
            shown.checked = entry.checked;
            break;
        case MenuEntry::Kind::Submenu:
            shown.text = toText(entry.text);
            shown.submenu = toPopUpEntries(entry.entries);
            break;
        case MenuEntry::Kind::Separator:
            shown.text = QStringLiteral("-");
            break;
        }
        out.push_back(std::move(shown));
    }
    return out;
}

// x - offset, held inside the screen coordinate range.
int lessOffset(int x, std::int64_t offset)
{
    std::int64_t moved = 0;
    // The 64-bit subtraction can itself overflow when offset is near its limits. The result then
    // goes to the side offset pushes it, so a huge positive offset gives the int minimum.
    if (__builtin_sub_overflow(static_cast<std::int64_t>(x), offset, &moved)) {
        return offset > 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // Otherwise the difference is clamped to int; x 100 with offset 300 gives -200 unchanged.
    return static_cast<int>(
        std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::int64_t show(const MenuEntry& root, QPoint position)
{
    if (!root.offersChoice()) {
        return Prompts::kNoChoice;
    }
    const int chosen = prompts().popUpMenuTree(toPopUpEntries(root.entries), position);
    // Any negative answer from the pop-up becomes kNoChoice.
    return chosen < 0 ? Prompts::kNoChoice : chosen;
}

QPoint atMouseLessOffset(std::int64_t xOffset)
{
    const QPoint mouse = screenCursorPosition();
    return { lessOffset(mouse.x(), xOffset), mouse.y() };
}

} // namespace MenuPopUp
