#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reading a single-program file (SingleProgramFileLayout.h). Pure.
namespace SingleProgramFile {

using Image = std::vector<std::uint8_t>;

// The 1024-byte image the content holds, or none. Exactly 1024 bytes that do
// not start with F0 are the image itself. Otherwise the message is taken
// from the first F0 to the first F7 at index 14 or later, an F0 put in front
// and an F7 behind where they are missing; a span of 1024 bytes is the image
// as it stands, spans of 1176, 1178, 1182 and 1184 bytes are unpacked, and
// any other span gives none. No header byte is tested.
std::optional<Image> imageOf(std::string_view content);

} // namespace SingleProgramFile
