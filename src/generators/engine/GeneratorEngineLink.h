#pragma once

#include "model/MenuEntry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The generator engine's road to the files of the preferences folder and to
// the pop-up menus, both of which sit above it. Start-up connects the hooks;
// tests connect fakes. Every hook is required: calling one that was never
// connected raises MissingObjectError naming it.
namespace GeneratorEngineLink {

struct WriteResult {
    bool ok = true;
    std::string error; // the reason, empty when ok
};

// The file of that name in the preferences folder, as far as a settings file
// reaches: an empty buffer for a missing file, none when it cannot be read.
// A file that is not a settings file as the editor writes it is kept aside
// and the user told, before anything can replace it.
inline std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)> loadFile;
// Replaces the file of that name atomically.
inline std::function<WriteResult(const std::string& name, const std::vector<std::uint8_t>& content)> saveFile;
// Shows the menu at the mouse and waits; the chosen item's tag, or -1 when
// the menu was dismissed.
inline std::function<std::int64_t(const MenuEntry& root)> showMenu;

std::optional<std::vector<std::uint8_t>> LoadFile(const std::string& name);
WriteResult SaveFile(const std::string& name, const std::vector<std::uint8_t>& content);
std::int64_t ShowMenu(const MenuEntry& root);

} // namespace GeneratorEngineLink
