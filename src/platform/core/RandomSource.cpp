/*
 * Keeps a pointer to the installed source without owning it; when none is installed,
 * randomSource() hands out one clock-seeded source, built on its first call and then reused.
 */
#include "platform/core/RandomSource.h"

#include "platform/core/SeededRandomSource.h"

namespace {
RandomSource* installed = nullptr;
} // namespace

RandomSource& randomSource()
{
    if (installed)
        return *installed;
    static SeededRandomSource fromClock;
    return fromClock;
}

RandomSource* installRandomSource(RandomSource* replacement)
{
    RandomSource* previous = installed;
    installed = replacement;
    return previous;
}
