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
    SnapPrgCount = count + 1;
}

} // namespace QSnapShots
