/*
 * Wrappers that forward each call unchanged to the matching std::function; calling one that is
 * empty throws std::bad_function_call.
 */
#include "generators/engine/GeneratorEngineLink.h"

namespace GeneratorEngineLink {

std::optional<std::vector<std::uint8_t>> LoadFile(const std::string& name)
{
    return loadFile(name);
}

WriteResult SaveFile(const std::string& name, const std::vector<std::uint8_t>& content)
{
    return saveFile(name, content);
}

std::int64_t ShowMenu(const MenuEntry& root)
{
    return showMenu(root);
}

} // namespace GeneratorEngineLink
