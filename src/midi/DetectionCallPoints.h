#pragma once

#include <functional>

// What detection hands on to the SysEx services above the transport, which
// install it at start-up. The hook is optional: until then the poll asks the
// instrument nothing.
namespace DetectionCallPoints {

// Sends the global-data request to the instrument's output.
inline std::function<void()> requestGlobalData;

} // namespace DetectionCallPoints
