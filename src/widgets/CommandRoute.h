#pragma once

#include <cstdint>
#include <functional>

// The way from a drawn command button to the main window's command router.
// The main window installs its router when it is created; until then (and in
// tests that install none) a command goes nowhere.
namespace CommandRoute {

// (control index, command code, two further values the buttons pass as 0)
using Router = std::function<void(std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

// Installs `router` (an empty one removes it) and returns the one it replaces.
Router install(Router router);

void send(std::int64_t controlIndex, std::int64_t command, std::int64_t first, std::int64_t second);

} // namespace CommandRoute
