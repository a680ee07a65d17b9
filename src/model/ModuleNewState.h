#pragma once

#include <cstdint>

namespace ModuleNew {

// The group of the parameter changed last; a single parameter change sets it
// and dispatches its redraw on it.
inline std::int64_t CurParNo = 0;

// True from the firmware update's start until its transfer window closes.
// Nothing reads it.
inline bool Updating = false;

} // namespace ModuleNew
