#pragma once

#include <cstdint>

// The one double-click detector of the drawn program grids and lists. One
// record serves the whole application, in the coordinates of whichever
// control asked last.
namespace App {

// Ticks of the tick counter a second.
inline constexpr std::int64_t kTicksPerSecond = 60;
// A second press counts as a double click when fewer ticks have passed.
inline constexpr std::int64_t kDoubleClickTicks = 30;
// After a double click the record holds this position, which no press
// matches.
inline constexpr std::int64_t kForgottenPosition = -100;

// The last single press and its tick count.
inline std::int64_t DB_X = 0;
inline std::int64_t DB_Y = 0;
inline std::int64_t m_Ticks = 0;

// The tick counter, 60 a second, from the editor's tick clock.
std::int64_t Ticks();

// True when the press (in the asking control's coordinates) comes fewer than
// 30 ticks after the recorded one and within one pixel of it in each
// direction; the record is then forgotten, so a third quick press starts a
// new pair. Otherwise the press is recorded and the answer is false.
bool is_DoubleClick(std::int64_t x, std::int64_t y);

} // namespace App
