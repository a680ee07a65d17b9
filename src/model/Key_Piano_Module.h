#pragma once

#include <cstdint>

// The keyboard settings the whole editor shares. The editor's MIDI channel,
// MIDI_CH, lives with the MIDI transport that sends on it
// (midi/EditorChannel.h).
namespace Key_Piano_Module {

// Note-on velocity of the notes played from the on-screen and the computer
// keyboard; the main settings file carries it from one run to the next.
inline std::int64_t MIDIVolume = 100;

// Semitones added to the notes of the computer keyboard.
inline std::int64_t octave = 60;

// True once the on-screen keyboard window has opened; closing the window
// only hides it, so received and typed notes keep lighting its keys.
inline bool VPiano_Win = false;

} // namespace Key_Piano_Module
