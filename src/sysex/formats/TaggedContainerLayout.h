#pragma once

#include "model/InstrumentNumbers.h"

#include <cstddef>
#include <string_view>

// The tagged program container: a 13-character start marker, whole 1024-byte
// program images one after the other, and the matching 13-character end
// marker. There is no count, version or checksum; the number of images
// follows from the length between the markers. Writers may put further bytes
// behind the end marker (the library store keeps its category names there),
// and readers ignore everything outside the markers.
namespace TaggedContainerLayout {

inline constexpr std::size_t kMarkerLength = 13;
inline constexpr std::size_t kImageLength = InstrumentNumbers::kImageLength;

// A marker pair is built from one 12-character name: NAME> opens, <NAME
// closes.
inline constexpr char kStartMarkerSuffix = '>';
inline constexpr char kEndMarkerPrefix = '<';

// The framing around n images: both markers, nothing else.
inline constexpr std::size_t kFramingLength = 2 * kMarkerLength;

// Where the end marker search of the generic extraction begins, whatever the
// markers' length and wherever the start marker was found. Image containers
// use the stricter rule of TaggedContainer::extractImages instead.
inline constexpr std::size_t kEndSearchFrom = 14;

// Five banks of the instrument: the bank copies, the all-banks file and the
// default banks resource.
inline constexpr std::string_view kBankDataStart = "Zizud12 Data>";
inline constexpr std::string_view kBankDataEnd = "<Zizud12 Data";
// Snapshot library file, program library store and library files.
inline constexpr std::string_view kLibraryStart = "Zizud12 Libr>";
inline constexpr std::string_view kLibraryEnd = "<Zizud12 Libr";
// The three template libraries.
inline constexpr std::string_view kSequencerTemplatesStart = "Vov2SeqTempl>";
inline constexpr std::string_view kSequencerTemplatesEnd = "<Vov2SeqTempl";
inline constexpr std::string_view kArpTemplatesStart = "Vov2ArpTempl>";
inline constexpr std::string_view kArpTemplatesEnd = "<Vov2ArpTempl";
inline constexpr std::string_view kFilterTemplatesStart = "Vov2FltTempl>";
inline constexpr std::string_view kFilterTemplatesEnd = "<Vov2FltTempl";

static_assert(kBankDataStart.size() == kMarkerLength && kBankDataEnd.size() == kMarkerLength);
static_assert(kLibraryStart.size() == kMarkerLength && kLibraryEnd.size() == kMarkerLength);
static_assert(kSequencerTemplatesStart.size() == kMarkerLength && kSequencerTemplatesEnd.size() == kMarkerLength);
static_assert(kArpTemplatesStart.size() == kMarkerLength && kArpTemplatesEnd.size() == kMarkerLength);
static_assert(kFilterTemplatesStart.size() == kMarkerLength && kFilterTemplatesEnd.size() == kMarkerLength);

// The length of a container of n images with nothing behind it.
inline constexpr std::size_t containerLength(std::size_t images)
{
    return kFramingLength + images * kImageLength;
}

} // namespace TaggedContainerLayout
