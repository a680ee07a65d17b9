#pragma once

#include "model/Hook.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The computer-keyboard note player: the lower letter rows play one octave,
// "o"/"p" step the octave, "u"/"i" the velocity and space silences every
// channel. Key codes name key positions of a US layout (the tracker in
// platform/KeyState answers by position), whatever character the user's
// layout types there; a note stops when the release scan finds its key up.
namespace Key_Play_Module {

inline constexpr std::size_t kKeyCodeCount = 257;
// The twelve note keys, semitone 0 to 11 of the octave played, and the
// characters that type them on a US layout.
inline constexpr std::array<int, 12> kNoteKeyCodes { 6, 1, 7, 2, 8, 9, 5, 11, 4, 45, 38, 46 };
inline constexpr std::array<char, 12> kNoteCharacters { 'z', 's', 'x', 'd', 'c', 'v', 'g', 'b', 'h', 'n', 'j', 'm' };
// The step keys.
inline constexpr int kOctaveDownKeyCode = 31;
inline constexpr int kOctaveUpKeyCode = 35;
inline constexpr int kVelocityDownKeyCode = 32;
inline constexpr int kVelocityUpKeyCode = 34;
inline constexpr std::int64_t kHighestNote = 127;
inline constexpr std::int64_t kOctaveStep = 12;
inline constexpr std::int64_t kVelocityStep = 5;

// True from the moment the player acts on a key until the release scan finds
// it up.
inline std::array<bool, kKeyCodeCount> NOTE_KEY {};

// Where octave and velocity steps are shown for a moment (the status strip,
// which lives above the MIDI transport, connects it at start-up); unset,
// nothing is shown.
inline Hook<void(const std::string& text)> showStatus { "Key_Play_Module::showStatus", Hooks::setAtStartUp,
    Hooks::doNothing };

// The semitone a note key code plays, or -1 for any other code.
int SemitoneOf(std::int64_t keyCode);

// The typed text of a key-down (only its first byte counts). True when the
// player took the key: space and the note keys always, the step keys unless
// held (an auto-repeat); false for every other character.
bool PlayNoteON(const std::string& key);

// Starts the note of semitone 0..11 at the current octave (at most 127),
// remembers it for the key and marks the key held.
void Play_Key_Note_On(std::int64_t semitone, std::int64_t keyCode);

// Stops the note the key started, whatever octave is current now; a key that
// started none stops the semitone's note at the current octave.
void Play_Key_Note_Off(std::int64_t semitone, std::int64_t keyCode);

// Clears the key's flag and, for a note key, sends the note-off of the note
// it started on the editor's channel with the current velocity, and draws
// that key released. A code outside the flags does nothing.
void PlayNoteOff(std::int64_t keyCode);

} // namespace Key_Play_Module
