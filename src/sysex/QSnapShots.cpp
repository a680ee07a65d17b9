#include "sysex/QSnapShots.h"

#include <algorithm>

namespace QSnapShots {

void AddSnapShot(const TZ_program& program)
{
    if (!program.Data) {
        return;
    }
    auto copy = std::make_shared<TZ_program>();
    copy->CopyFrom(program);
    // The count is the next free place: what lies past it is no snapshot.
    const auto count = std::clamp<std::int64_t>(SnapPrgCount, 0, static_cast<std::int64_t>(SnapPrg.size()));
    SnapPrg.resize(static_cast<std::size_t>(count));
    SnapPrg.push_back(std::move(copy));
    // The window's new row is filled before the count rises; the row reads
    // only the snapshot itself.
    rowAdded(count);
    SnapPrgCount = count + 1;
}

TZ_program* validSnapshot(std::int64_t index)
{
    if (index < 0 || index >= SnapPrgCount || static_cast<std::size_t>(index) >= SnapPrg.size()) {
        return nullptr;
    }
    TZ_program* program = SnapPrg[static_cast<std::size_t>(index)].get();
    return program != nullptr && program->OK() ? program : nullptr;
}

void Clear()
{
    SnapPrgCount = 0;
    SnapPrg.clear();
}

} // namespace QSnapShots
