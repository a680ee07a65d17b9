/*
 * Builds each value menu as a MenuEntry tree and shows it through showAtMouse, which stores the
 * root in Declaration_Module::BaseMenu before showing it from there. Menu_Parameter sends the two
 * grouped codes to their own menus; Main_Menu_Parameter always builds a flat menu of global value
 * texts.
 */
#include "widgets/ValueMenus.h"

#include "model/MenuContents.h"
#include "model/ModulationLists.h"
#include "model/ValueTexts.h"
#include "widgets/MenuPopUp.h"

#include <utility>

namespace Vozavor_DI1_Module {

namespace {

std::int64_t showAtMouse(MenuEntry root, std::int64_t xOffset)
{
    // The pop-up is shown from the stored root, not from the local argument.
    Declaration_Module::BaseMenu = std::move(root);
    // The position is read once the list is complete, as late as possible.
    return MenuPopUp::show(*Declaration_Module::BaseMenu, MenuPopUp::atMouseLessOffset(xOffset));
}

} // namespace

std::int64_t Menu_Destination(std::int64_t xOffset, std::int64_t /*extra*/)
{
    return showAtMouse(destinationMenu(), xOffset);
}

std::int64_t Menu_Sources(std::int64_t xOffset, std::int64_t /*extra*/)
{
    return showAtMouse(sourceMenu(), xOffset);
}

std::int64_t Menu_Parameter(
    std::int64_t code, std::int64_t xOffset, std::int64_t extra, std::optional<std::int64_t> maximum)
{
    if (code == kTextDestination) {
        return Menu_Destination(xOffset, extra);
    }
    if (code == kTextSource) {
        return Menu_Sources(xOffset, extra);
    }
    return showAtMouse(programValueMenu(code, maximum), xOffset);
}

std::int64_t Main_Menu_Parameter(
    std::int64_t code, std::int64_t xOffset, std::int64_t /*extra*/, std::optional<std::int64_t> maximum)
{
    // Binds code so that valueMenu needs only a value to get its text.
    const auto text = [code](std::int64_t value) { return globalValueTexts(code, value); };
    return showAtMouse(valueMenu(text, maximum), xOffset);
}

} // namespace Vozavor_DI1_Module
