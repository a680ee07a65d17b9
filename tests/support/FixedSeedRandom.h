#pragma once

#include "platform/core/SeededRandomSource.h"

// The real random source with a seed a test chooses, in use for as long as
// it lives: the same seed gives the same draws on every run.
class FixedSeedRandom : public SeededRandomSource {
public:
    explicit FixedSeedRandom(std::uint64_t seed);
    ~FixedSeedRandom() override;
    FixedSeedRandom(const FixedSeedRandom&) = delete;
    FixedSeedRandom& operator=(const FixedSeedRandom&) = delete;

private:
    RandomSource* previous_;
};
