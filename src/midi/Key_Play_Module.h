#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The release side of the computer-keyboard note player: which key codes
// hold a note or a step key, and the note-off of a key found up. Key codes
// name key positions of a US layout (the tracker in platform/KeyState
// answers by position), whatever character the user's layout types there.
namespace Key_Play_Module {

inline constexpr std::size_t kKeyCodeCount = 257;
// The twelve note keys, semitone 0 to 11 of the octave played.
inline constexpr std::array<int, 12> kNoteKeyCodes { 6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46 };
inline constexpr std::int64_t kHighestNote = 127;

// True from the moment the player acts on a key until the release scan finds
// it up.
inline std::array<bool, kKeyCodeCount> NOTE_KEY {};

// The semitone a note key code plays, or -1 for any other code.
int SemitoneOf(std::int64_t keyCode);

// Clears the key's flag and, for a note key, sends the note-off of the note
// it plays now (semitone plus octave, at most 127) on the editor's channel
// with the current velocity, and draws that key released. A code outside
// the flags does nothing.
void PlayNoteOff(std::int64_t keyCode);

} // namespace Key_Play_Module
