#pragma once

#include "model/Hook.h"
#include "model/TZ_program.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The snapshot list: copies of programs the user keeps while the editor
// runs, in the order they were added. Entries 0 .. SnapPrgCount - 1 of
// SnapPrg are valid. The snapshot window shows them; the snapshot library
// file saves and appends them.
namespace QSnapShots {

inline std::vector<std::shared_ptr<TZ_program>> SnapPrg;
inline std::int64_t SnapPrgCount = 0;

// Told of every snapshot added, with its index, once the snapshot is in
// SnapPrg and before the count counts it. The snapshot window connects it
// while it exists, so that each snapshot gets its row exactly once.
inline Hook<void(std::int64_t index)> rowAdded { "QSnapShots::rowAdded", Hooks::setWhilePresent, Hooks::doNothing };

// Appends a new program holding a copy of the program's image as the next
// snapshot, whatever the image's length. No limit. A program without an
// image is not added.
void AddSnapShot(const TZ_program& program);

// The snapshot window redraws row `row` after the snapshot changed (a
// rename). The window connects it while it exists; unset, nothing is shown.
inline Hook<void(std::int64_t row)> SnapList { "QSnapShots::SnapList", Hooks::setWhilePresent, Hooks::doNothing };
// Snapshot `index` when it is one (below the count) and holds a whole
// program image; nullptr otherwise.
TZ_program* validSnapshot(std::int64_t index);

// Empties the list; the programs it held are released.
void Clear();

} // namespace QSnapShots
