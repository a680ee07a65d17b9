#pragma once

#include "model/Hook.h"

// What the pending edit-buffer actions hand on to subsystems above them,
// which connect it at start-up. Until then the action says so on standard
// error and the actions after it still run.
namespace EditBufferActionHooks {

void noWriteDialog();

// Shows the write dialog (name, category, user bank and slot) for the edit
// buffer.
inline Hook<void()> showWriteDialog { "EditBufferActionHooks::showWriteDialog", Hooks::setAtStartUp, &noWriteDialog };

} // namespace EditBufferActionHooks
