#include "generators/engine/GeneratorEngineLink.h"

#include "model/RequiredHook.h"

namespace GeneratorEngineLink {

std::optional<std::vector<std::uint8_t>> LoadFile(const std::string& name)
{
    return RequiredHook::call(loadFile, "GeneratorEngineLink::loadFile", name);
}

WriteResult SaveFile(const std::string& name, const std::vector<std::uint8_t>& content)
{
    return RequiredHook::call(saveFile, "GeneratorEngineLink::saveFile", name, content);
}

std::int64_t ShowMenu(const MenuEntry& root)
{
    return RequiredHook::call(showMenu, "GeneratorEngineLink::showMenu", root);
}

} // namespace GeneratorEngineLink
