#pragma once

#include <cstdint>
#include <string>

namespace CaptionModule {

// The name of a MIDI note as the instrument's panel writes it: the pitch class
// followed by the octave, note 0 "C0", note 60 "C5". Notes above 127 go on
// counting octaves (101 is "F8"); a negative note has no name and reads as the
// empty text.
std::string KeyListCol(std::int64_t note);

} // namespace CaptionModule
