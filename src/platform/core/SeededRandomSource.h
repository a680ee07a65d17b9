#pragma once

#include "platform/core/RandomSource.h"

#include <cstdint>
#include <random>

// Uniform whole numbers from a Mersenne twister. The engine's output is fixed
// by the language standard and the mapping onto a range is our own, so one
// seed gives the same numbers on every platform and compiler.
class SeededRandomSource : public RandomSource {
public:
    // Seeded from the clock, so runs differ.
    SeededRandomSource();
    explicit SeededRandomSource(std::uint64_t seed);

    int uniform(int lo, int hi) override;

    std::uint64_t seed() const { return seed_; }

private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};
