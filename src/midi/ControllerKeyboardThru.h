#pragma once

#include <cstdint>

// What the two controller-keyboard inputs share: the status bytes they tell
// apart and the drawing of the keyboard's notes on the on-screen keyboard.
namespace ControllerKeyboardThru {

inline constexpr std::uint8_t kFirstSystemStatus = 0xF0;
inline constexpr std::uint8_t kSysexStart = 0xF0;
inline constexpr std::uint8_t kSysexEnd = 0xF7;

// A note-on (pressed, whatever its velocity) or note-off on the editor's
// channel draws its key once the on-screen keyboard has been opened; other
// messages and channels draw nothing.
void DrawNote(std::uint8_t status, std::int64_t note);

} // namespace ControllerKeyboardThru
