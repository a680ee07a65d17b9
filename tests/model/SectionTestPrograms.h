#pragma once

#include "model/DefaultProgram.h"
#include "model/TZ_program.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Programs whose bytes tell where each byte came from, for the tests of
// section copies and pastes.
namespace SectionTestPrograms {

inline constexpr std::size_t kImageSize = 1024;

// Byte K holds (K * step + offset) mod 256: two programs made with different
// offsets differ in every byte, so any byte taken from the wrong place shows.
inline TZ_program::Image patternImage(unsigned offset, unsigned step = 7, std::size_t size = kImageSize)
{
    TZ_program::Image image(size);
    for (std::size_t k = 0; k < size; ++k) {
        image[k] = static_cast<std::uint8_t>((k * step + offset) & 0xFF);
    }
    return image;
}

inline TZ_program programWith(const TZ_program::Image& image)
{
    TZ_program program;
    program.SetData(image);
    return program;
}

// The default image with every byte changed.
inline TZ_program::Image unlikeDefault()
{
    TZ_program::Image image = DefaultProgram::image();
    for (auto& byte : image) {
        byte = static_cast<std::uint8_t>(byte + 1);
    }
    return image;
}

// The positions where two images differ.
inline std::vector<std::size_t> differences(const TZ_program::Image& a, const TZ_program::Image& b)
{
    std::vector<std::size_t> positions;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k] != b[k]) {
            positions.push_back(k);
        }
    }
    return positions;
}

} // namespace SectionTestPrograms
