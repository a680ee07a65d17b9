#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <vector>

// How a transfer bank opens the Transmit window: shows it modally for the
// kind of transfer, source i written into destination i, and returns when
// it has closed. Connected at start-up; until then nothing is shown.
namespace TransmitWindowHooks {

inline Hook<void(
    int kind, const std::vector<std::int64_t>& sources, const std::vector<std::int64_t>& destinations, bool autostart)>
    showAndSend { "TransmitWindowHooks::showAndSend", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace TransmitWindowHooks
