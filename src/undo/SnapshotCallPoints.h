#pragma once

#include <cstdint>
#include <functional>

class TZ_program;

// What the snapshots window asks of the windows above it. Start-up fills
// these in; each does nothing while empty.
namespace SnapshotCallPoints {

// Opens the program rename dialog on snapshot `index` of the store, which
// holds `snapshot`; the dialog writes the new name and category back.
inline std::function<void(TZ_program& snapshot, std::int64_t index)> renameSnapshot;

} // namespace SnapshotCallPoints
