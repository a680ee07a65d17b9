#include "platform/core/SeededRandomSource.h"

#include <chrono>
#include <utility>

namespace {
std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

SeededRandomSource::SeededRandomSource()
    : SeededRandomSource(clockSeed())
{
}

SeededRandomSource::SeededRandomSource(std::uint64_t seed)
    : seed_(seed)
    , engine_(seed)
{
}

int SeededRandomSource::uniform(int lo, int hi)
{
    if (lo > hi)
        std::swap(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Draws below `threshold` (2^64 mod span) are thrown away, so that every
    // value of the range is hit by the same number of engine outputs and
    // none is favoured.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = engine_();
    while (draw < threshold)
        draw = engine_();
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}
