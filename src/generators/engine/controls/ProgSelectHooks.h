#pragma once

#include "model/Hook.h"

#include <cstdint>

// Where the source selectors open the "Select Program" picker. The picker
// sits above this folder and is connected here at start-up; until then a
// press opens nothing.
namespace ProgSelectHooks {

// The picker in a mode (2: the patch maker's, which writes each chosen
// program back into selector `index`).
inline Hook<void(std::int64_t mode, std::int64_t index)> ShowMe { "ProgSelectHooks::ShowMe", Hooks::setAtStartUp,
    Hooks::doNothing };

} // namespace ProgSelectHooks
