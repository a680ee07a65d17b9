#pragma once

#include "model/Hook.h"

// What detection hands on to the SysEx services above the transport, which
// connect it at start-up. Until then the poll asks the instrument nothing.
namespace DetectionHooks {

// Sends the global-data request to the instrument's output.
inline Hook<void()> requestGlobalData { "DetectionHooks::requestGlobalData", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace DetectionHooks
