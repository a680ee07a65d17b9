#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <optional>
#include <string>

// The value pop-ups: a value box's value is chosen from a menu of its value
// texts, the modulation codes from their grouped menus. Each call shows its
// menu at the mouse, moved `xOffset` to the left, waits until it closes and
// answers the chosen value, or -1 when nothing was chosen. Every menu's root
// is kept in Declaration_Module::BaseMenu until the next pop-up.
namespace Vozavor_DI1_Module {

// The modulation destination menu (values 0..142). `extra` is accepted and
// not used.
std::int64_t Menu_Destination(std::int64_t xOffset, std::int64_t extra);

// The modulation source menu (values 0..51). `extra` is accepted and not used.
std::int64_t Menu_Sources(std::int64_t xOffset, std::int64_t extra);

// The value menu of a program value-text code: codes 7 and 17 open their
// grouped menus (with `extra`); every other code lists the texts of values
// 0, 1, 2 ... up to the first empty text, at most 0..101, and at most up to
// `maximum` when the parameter's maximum is given. A code without any text
// shows no menu and answers -1.
std::int64_t Menu_Parameter(
    std::int64_t code, std::int64_t xOffset, std::int64_t extra, std::optional<std::int64_t> maximum = std::nullopt);

// The same for a global parameter's code, with the global value texts; the
// global codes have no grouped menus.
std::int64_t Main_Menu_Parameter(
    std::int64_t code, std::int64_t xOffset, std::int64_t extra, std::optional<std::int64_t> maximum = std::nullopt);

// The text of a global parameter's value for its code, empty where there is
// none. The global settings panel connects its value texts here at start-up;
// until then every global value menu is empty.
inline Hook<std::string(std::int64_t code, std::int64_t value)> globalValueTexts {
    "Vozavor_DI1_Module::globalValueTexts", Hooks::setAtStartUp, Hooks::doNothing
};

} // namespace Vozavor_DI1_Module
