#pragma once

#include <functional>

// Whether the instrument has answered since the last online test.
namespace On_line_module {

// Raised by a received edit-buffer dump, global dump or identity reply.
inline bool ON_LINE = false;

// Starts the top frame's one-shot online-status timer, which shows the
// instrument on-line or off-line by ON_LINE when it fires. The top frame
// installs it; the hook is optional: before a top frame exists there is no
// status to show.
inline std::function<void()> startOnlineStatusTimer;

// Marks the instrument off-line until it answers again, and arms the status.
inline void OnLine_test()
{
    ON_LINE = false;
    if (startOnlineStatusTimer) {
        startOnlineStatusTimer();
    }
}

} // namespace On_line_module
