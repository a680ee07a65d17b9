#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the updater accepts before it sends a file to the instrument, which
// will run it as its operating system: a non-empty sequence of complete
// SysEx messages (F0, data bytes 00..7F, F7) with nothing between or after
// them. Messages that do not all carry the maker's header are sent only
// when the user confirms.
namespace FirmwareImage {

// Larger files are refused without being read.
inline constexpr std::int64_t kLargestFile = 16 * 1024 * 1024;

enum class Verdict {
    // Every message carries the maker's header.
    Update,
    // Well formed, but some message does not carry the maker's header.
    ForeignSysex,
    // Empty, or not a sequence of complete SysEx messages.
    NotSysex,
};

Verdict check(std::string_view bytes);

} // namespace FirmwareImage
