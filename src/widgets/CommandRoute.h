#pragma once

#include "model/Hook.h"

#include <cstdint>

// The way from a drawn command button to the main window's command router.
// The main window connects its router while it exists; until then (and in
// tests that connect none) a command goes nowhere.
namespace CommandRoute {

// (control index, command code, two further values the buttons pass as 0)
inline Hook<void(std::int64_t, std::int64_t, std::int64_t, std::int64_t)> router { "CommandRoute::router",
    Hooks::setByMainWindow, Hooks::doNothing };

} // namespace CommandRoute
