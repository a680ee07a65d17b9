/*
 * Turns a note number into a pitch-class text from a twelve-entry table, followed by the octave.
 */
#include "model/NoteNames.h"

#include <array>
#include <string_view>

namespace CaptionModule {

namespace {

constexpr std::int64_t kNotesPerOctave = 12;

constexpr std::array<std::string_view, kNotesPerOctave> kPitchClasses
    = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

} // namespace

std::string KeyListCol(std::int64_t note)
{
    // Integer division truncates toward zero, as the octave rule wants.
    const std::int64_t octave = note / kNotesPerOctave;
    const std::int64_t pitchClass = note - kNotesPerOctave * octave;
    // -13 gives octave -1 and pitch class -1, so it reads as empty; -24 gives pitch class 0.
    if (pitchClass < 0) {
        return {};
    }
    return std::string(kPitchClasses[static_cast<std::size_t>(pitchClass)]) + std::to_string(octave);
}

} // namespace CaptionModule
