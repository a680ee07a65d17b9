/*
 * Installs this seeded source on construction; destruction puts the previous one back.
 */
#include "FixedSeedRandom.h"

FixedSeedRandom::FixedSeedRandom(std::uint64_t seed)
    : SeededRandomSource(seed)
    , previous_(installRandomSource(this))
{
}

FixedSeedRandom::~FixedSeedRandom()
{
    installRandomSource(previous_);
}
