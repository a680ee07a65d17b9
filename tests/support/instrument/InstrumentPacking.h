#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The instrument's own 7-in-8 packing of a program image: every run of seven
// image bytes travels behind one byte that carries their top bits (bit i for
// byte i of the run), the last run holding the two bytes that remain.
namespace InstrumentPacking {

using Bytes = std::vector<std::uint8_t>;

// The packed form of a 1024-byte image; none for any other length.
std::optional<Bytes> pack(const Bytes& image);

// The image carried by exactly 1171 packed bytes; none for any other length
// or when a packed byte has its top bit set (MIDI cannot carry it).
std::optional<Bytes> unpack(const Bytes& packed);

} // namespace InstrumentPacking
