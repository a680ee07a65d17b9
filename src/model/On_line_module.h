#pragma once

#include "model/Hook.h"

// Whether the instrument has answered since the last online test.
namespace On_line_module {

// Raised by a received edit-buffer dump, global dump or identity reply.
inline bool ON_LINE = false;

// Starts the top frame's one-shot online-status timer, which shows the
// instrument on-line or off-line by ON_LINE when it fires. The top frame
// connects it; before a top frame exists there is no status to show.
inline Hook<void()> startOnlineStatusTimer { "On_line_module::startOnlineStatusTimer", Hooks::setByMainWindow,
    Hooks::doNothing };

// Marks the instrument off-line until it answers again, and arms the status.
inline void OnLine_test()
{
    ON_LINE = false;
    startOnlineStatusTimer();
}

} // namespace On_line_module
