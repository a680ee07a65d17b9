#pragma once

#include "model/TZ_program.h"

#include <array>
#include <cstddef>
#include <memory>

// The morph series: entry i is the morph at i percent from program A to
// program B, entries 0..100 filled by each morph; 101..127 stay empty.
namespace MorpherModule {

inline constexpr std::size_t kMorpherSlots = 128;
inline std::array<std::shared_ptr<TZ_program>, kMorpherSlots> Morphers;

} // namespace MorpherModule
