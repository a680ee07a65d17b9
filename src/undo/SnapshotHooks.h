#pragma once

#include "model/Hook.h"

#include <cstdint>

class TZ_program;

// What the snapshots window asks of the windows above it, which start-up
// connects. Unset, nothing happens.
namespace SnapshotHooks {

// Opens the program rename dialog on snapshot `index` of the store, which
// holds `snapshot`; the dialog writes the new name and category back.
inline Hook<void(TZ_program& snapshot, std::int64_t index)> renameSnapshot { "SnapshotHooks::renameSnapshot",
    Hooks::setAtStartUp, Hooks::doNothing };

} // namespace SnapshotHooks
