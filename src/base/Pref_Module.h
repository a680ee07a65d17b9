#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The editor-control preferences, carried by the preferences file.
namespace Pref_Module {

inline constexpr std::size_t kPrefControlEntries = 21;
inline constexpr std::size_t kPrefColorSlots = 21;

// Entry 0: the mouse-wheel step for parameter values (1: a downward wheel
// movement increases the value, -1: an upward one does, 0: the wheel changes
// nothing). Entry 1: the knob drag mode (0 circular, 1 vertical, 2 vertical
// and horizontal). Entries 2..20 mean nothing. Start-up sets entry 0 to 1.
inline std::array<std::int64_t, kPrefControlEntries> Pref_Control {};

// Slots 0..5 hold the texts of the preferences file's first six lines and
// only pass through that file; the others stay empty.
inline std::array<std::string, kPrefColorSlots> PrefColor {};

} // namespace Pref_Module
