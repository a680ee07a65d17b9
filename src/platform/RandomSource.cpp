/*
 * Hands out the installed random source, or a function-local SeededRandomSource built on first
 * use; installRandomSource returns the one it replaces.
 */
#include "platform/RandomSource.h"

#include "platform/SeededRandomSource.h"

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
