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
    if (note < 0) {
        return {};
    }
    return std::string(kPitchClasses[static_cast<std::size_t>(note % kNotesPerOctave)])
        + std::to_string(note / kNotesPerOctave);
}

} // namespace CaptionModule
