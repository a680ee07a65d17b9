#pragma once

#include <cstdint>
#include <vector>

// Whether an image read from a file can be a program of this instrument. Files
// are checked before anything takes them in; dumps from the instrument are not
// (they are kept byte for byte and only clamped where shown).
namespace ProgramImageCheck {

// Printable 7-bit ASCII, the only bytes a program name may hold.
inline constexpr std::uint8_t kLowestNameByte = 32;
inline constexpr std::uint8_t kHighestNameByte = 126;

// True when the image has 1024 bytes, every byte that carries a parameter
// lies within its descriptor's range and every name byte is printable ASCII.
// Bytes whose descriptor allows only 0 carry no parameter and are not looked
// at. The parameter table must have been built.
bool isInstrumentProgram(const std::vector<std::uint8_t>& image);

} // namespace ProgramImageCheck
