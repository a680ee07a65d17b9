#pragma once

#include <cstdint>

// Which page of the main window is in front. The page switching sets it; the
// Edit menu's Undo and Redo choose their stack by it.
namespace DI1_FunctionsModule {

inline constexpr std::int64_t kNoPageYet = 0;
inline constexpr std::int64_t kBanksPage = 1;
inline constexpr std::int64_t kVoicePage = 2;
inline constexpr std::int64_t kMorpherPage = 3;
inline constexpr std::int64_t kGeneticsPage = 4;
inline constexpr std::int64_t kSequencerPage = 5;
inline constexpr std::int64_t kGlobalSettingsPage = 6;

inline std::int64_t Display_Type = kNoPageYet;

} // namespace DI1_FunctionsModule
