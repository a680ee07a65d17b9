#pragma once

#include <cstdint>
#include <string>

namespace CaptionModule {

// The name of a MIDI note as the instrument's panel writes it: the pitch class
// followed by the octave, note 0 "C0", note 60 "C5". The octave is the note
// divided by 12 with the fraction dropped, so notes above 127 go on counting
// octaves (101 is "F8") and a negative multiple of 12 names a negative octave
// (-24 is "C-2"); any other negative note has no pitch class and reads as the
// empty text.
std::string KeyListCol(std::int64_t note);

} // namespace CaptionModule
