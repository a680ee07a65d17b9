#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The 7-in-8 packing that carries a 1024-byte program image inside SysEx:
// each group of seven image bytes travels behind one byte holding their top
// bits, so no byte of the packed form has its top bit set.
namespace RUD_Zip {

// The 1171-byte packed form of a 1024-byte image; empty for any other length.
std::string PackData(std::string_view image);
std::string PackData(const std::vector<std::uint8_t>& image);

// The 1024-byte image carried by a program write or dump (1184 bytes), an
// edit-buffer dump (1182), or either without its first six bytes (1178,
// 1176); empty for any other length. The bytes around the packed image are
// not looked at. A data byte above 7F (only a damaged file can hold one)
// contributes its low seven bits.
std::string UnPackData(std::string_view message);

// Where the packed image starts inside an input of this length, or -1.
long packedImageOffset(std::size_t inputLength);

} // namespace RUD_Zip
