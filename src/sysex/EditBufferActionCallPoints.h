#pragma once

#include <functional>

// What the pending edit-buffer actions hand on to subsystems above them. Each
// subsystem installs its own operation at start-up. The hook is optional:
// until it exists the action says so on standard error and the actions after
// it still run.
namespace EditBufferActionCallPoints {

// Shows the write dialog (name, category, user bank and slot) for the edit
// buffer.
inline std::function<void()> showWriteDialog;

} // namespace EditBufferActionCallPoints
