#pragma once

#include "model/InstrumentNumbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layout of the phantom bank store and of bank collection files: the
// bank images one after the other, the marker "endofbanks", then one name
// line per bank, each ended by CR LF. There is no count, version or checksum,
// so the marker and the line ends are all a reader has to go by.
namespace PhantomStore {

inline constexpr std::size_t kImageLength = InstrumentNumbers::kImageLength;
inline constexpr std::size_t kProgramsPerBank = static_cast<std::size_t>(InstrumentNumbers::kProgramsPerBank);
inline constexpr std::size_t kBankLength = kImageLength * kProgramsPerBank; // 101,376
// The collection holds banks 0..1000.
inline constexpr std::size_t kMaxBanks = 1001;
inline constexpr std::string_view kMarker = "endofbanks";
inline constexpr std::string_view kNewLine = "\r\n";
inline constexpr const char* kStoreName = "dov5phantombanks.dat";

using Bank = std::vector<std::uint8_t>;

struct Collection {
    std::vector<Bank> banks;
    // One per bank; a bank the file gave no name line has the empty name.
    std::vector<std::string> names;
};

// The whole file for banks and names of the same count. Every bank must be
// kBankLength bytes; nothing is written for an empty collection, so the
// result is empty then.
std::string format(const std::vector<Bank>& banks, const std::vector<std::string>& names);

// The banks and names a file holds, or none when it is refused: shorter than
// one bank, no marker, less than one bank before it, or more than kMaxBanks
// banks. Bytes of a last incomplete bank are dropped, an empty name line
// reads "BANK <number>", bytes after the last CR and name lines past
// kMaxBanks are ignored.
std::optional<Collection> parse(std::string_view file);

// Where the marker is taken: at the first whole-bank offset that holds it,
// so a program named "endofbanks" cannot cut the banks short; failing that
// at its first occurrence, so a file with a partial last bank still reads.
std::optional<std::size_t> findMarker(std::string_view file);

// The name without CR, LF or any other control character, so that a name can
// never shift the name lines after it.
std::string withoutControlCharacters(std::string_view name);

} // namespace PhantomStore
