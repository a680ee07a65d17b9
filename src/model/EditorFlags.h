#pragma once

#include <cstdint>

// Flags the program senders and the received-data road read.
namespace Declaration_Module {

// When true, a program sent to the instrument's edit buffer also becomes the
// editor's edit buffer and is shown. Start-up sets it; nothing clears it.
inline bool LIVEEDIT = false;

// True while the sequencer-recording notice is up.
inline bool RecWarn_ON = false;

// The button last pressed in the shared three-button question: 0 Cancel,
// 1 OK, 2 NO. Callers read it right after the question closes.
inline std::int64_t OKSelect = 0;

} // namespace Declaration_Module
