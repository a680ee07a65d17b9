#pragma once

#include "model/InstrumentNumbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the updater accepts before it sends a file to the instrument, which
// will run it as its operating system: a non-empty sequence of complete
// SysEx messages (F0, data bytes 00..7F, F7) with nothing between or after
// them. Messages that do not all carry the maker's header are sent only
// when the user confirms. The instrument's own program writes and dumps are
// never sent: the instrument would store them over its programs and
// settings, and no update carries them.
namespace FirmwareImage {

// Larger files are refused without being read.
inline constexpr std::int64_t kLargestFile = 16 * 1024 * 1024;

enum class Verdict {
    // Every message carries the maker's header.
    Update,
    // Well formed, but some message does not carry the maker's header.
    ForeignSysex,
    // Well formed, and some message is a program write or a dump of the
    // instrument's own.
    InstrumentData,
    // Empty, or not a sequence of complete SysEx messages.
    NotSysex,
};

// The instrument's own messages in a file.
struct InstrumentData {
    std::size_t programWrites = 0;
    // The banks the program writes name, among the instrument's.
    std::array<bool, InstrumentNumbers::kBankCount> banks {};
    std::size_t editBufferDumps = 0;
    std::size_t globalDumps = 0;

    bool any() const { return programWrites > 0 || editBufferDumps > 0 || globalDumps > 0; }
};

// `found`, when given, receives the instrument's own messages of a well
// formed file.
Verdict check(std::string_view bytes, InstrumentData* found = nullptr);

// "99 program writes to bank U-1", "1 edit-buffer dump and 1 global
// settings dump": what the file holds, in words for a message.
std::string describe(const InstrumentData& data);

} // namespace FirmwareImage
