#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The category names a program's category byte is shown by. The model owns
// them so that a program can name its category without the library; the
// library fills them from its store and renames them, and every program
// follows at once.
namespace CategoryNames {

inline constexpr std::size_t kSlotCount = 32; // slots 0..31, of which 0..25 are named
inline constexpr std::size_t kNamedCount = 26;

inline constexpr std::array<std::string_view, kNamedCount> kDefaultNames = {
    "- Not Assigned -",
    "Keys",
    "Organs",
    "Strings",
    "Soft Lead",
    "Bright Lead",
    "Res Lead",
    "Sync",
    "Soft Bass",
    "Bright Bass",
    "Res Bass",
    "Sub Bass",
    "Brass",
    "Instruments",
    "Evolution",
    "Motion",
    "Synth",
    "Vox",
    "Bells",
    "Harmonics",
    "Sequence",
    "Percussion",
    "Noise",
    "Sound FX",
    "Pads",
    "Arpeggiator",
};

// The default name of category i; empty for any i outside 0..25.
std::string defaultName(std::int64_t i);

// All slots at their defaults: 0..25 named, 26..31 empty.
std::array<std::string, kSlotCount> defaultLabels();

inline std::array<std::string, kSlotCount> Labels = defaultLabels();

} // namespace CategoryNames
