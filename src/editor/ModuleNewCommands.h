#pragma once

#include "shell/CommandRegistries.h"

#include <cstdint>

namespace ModuleNew {

// Commands of the drawn buttons: the command code picks the action; the
// button's index and the two further values (always 0) are not used. A code
// that is neither built in nor registered in commandActions does nothing.
void SendCommandMessage(std::int64_t index, std::int64_t code, std::int64_t first, std::int64_t second);

} // namespace ModuleNew
