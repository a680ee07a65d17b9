#pragma once

#include "model/MenuEntry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vozavor_DI1_Module {

// A value menu offers at most the values 0..101.
inline constexpr std::int64_t kValueMenuLimit = 102;

// The flat menu of a value box: one item per value 0, 1, 2 ... tagged with the
// value and showing its text, ending before the first value whose text is
// empty, after value 101, or after the parameter's maximum when one is given.
// No separators, no submenus, nothing marks the current value.
MenuEntry valueMenu(const std::function<std::string(std::int64_t)>& text, std::optional<std::int64_t> maximum);

// The value menu of a program value-text code, with the texts of SndValDes.
MenuEntry programValueMenu(std::int64_t code, std::optional<std::int64_t> maximum);

} // namespace Vozavor_DI1_Module

namespace Declaration_Module {

// The 26 program categories under their current names, in category order,
// each tagged with its number.
MenuEntry categoryMenu();

} // namespace Declaration_Module
