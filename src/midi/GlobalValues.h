#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The instrument's global values as last received, for the whole run.
namespace Global_Module {

inline constexpr std::size_t kGlobalValueCount = 101;
// Quick-program slot q (0..12) keeps its program number at kQuickProgramBase
// + q and its bank at kQuickBankBase + q.
inline constexpr std::size_t kQuickSlotCount = 13;
inline constexpr std::size_t kQuickProgramBase = 20;
inline constexpr std::size_t kQuickBankBase = 33;

inline std::array<std::int64_t, kGlobalValueCount> MAIN_PAR {};

} // namespace Global_Module
