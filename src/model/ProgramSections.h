#pragma once

#include "model/InstrumentNumbers.h"
#include "model/TZ_program.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The sections of a program that are reset, copied and pasted on their own,
// and the checks every such operation makes before it changes a byte: a
// section operation either applies whole or leaves the program as it was.
namespace ProgramSections {

// The arpeggiator section in the order it is copied and sent: mode, octaves,
// on/off, tempo, time signature. The on/off byte is applied last once more,
// so the instrument ends in the state the editor shows.
inline constexpr std::array<std::size_t, 5> kArpeggiatorSection = { 89, 90, 91, 87, 92 };
// Position of the on/off value in the section and in an arpeggiator copy.
inline constexpr std::size_t kArpeggiatorOnPosition = 2;

// The filter section in the order it is sent: the high-pass filter, the
// low-pass filter, then the filter envelope.
inline constexpr std::array<std::size_t, 14> kFilterSection
    = { 23, 24, 25, 26, 30, 19, 20, 29, 22, 21, 35, 37, 39, 41 };

// Values of the arpeggiator on/off byte.
inline constexpr std::uint8_t kSequencerSelected = 0;
inline constexpr std::uint8_t kArpeggiatorSelected = 1;

// The length an image needs to hold every byte of a section.
template <std::size_t N> constexpr std::size_t sectionEnd(const std::array<std::size_t, N>& section)
{
    std::size_t end = 0;
    for (const std::size_t byte : section) {
        end = byte + 1 > end ? byte + 1 : end;
    }
    return end;
}

// The group no descriptor of this instrument carries; the initialisers and
// the layer transfer still honour it should a table ever use it.
inline constexpr std::int64_t kSequencerGroup = 18;
// The clock group has members but no copy buffer.
inline constexpr std::int64_t kClockGroup = 17;

// Two bytes without a parameter that the sequence initialisers take from the
// default image.
inline constexpr std::array<std::size_t, 2> kSequenceInitialisedBytes = { 846, 847 };
// The bytes of the image, in two halves of 512 for the layer clipboard.
inline constexpr std::size_t kLayerSize = 512;
inline constexpr std::int64_t kLayerCount = 2;
static_assert(kLayerSize * static_cast<std::size_t>(kLayerCount) == InstrumentNumbers::kImageLength);
// Group copy and paste look at the first half only; every group with a
// buffer lies below 128.
inline constexpr std::size_t kGroupCopyEnd = kLayerSize;
// A group buffer with fewer values is not pasted (it was never copied into,
// or its group has too few members to be worth it).
inline constexpr std::size_t kLeastPastedValues = 3;

// The parameter-change service's kind for a plain value (not asked from the
// value pop-up) and the value-text code the pastes pass with it.
inline constexpr std::int64_t kPlainChange = 1;
inline constexpr std::int64_t kNoValueText = 0;

// The bytes first <= K < end whose descriptor is in the group, ascending.
std::vector<std::size_t> groupMembers(std::int64_t group, std::size_t first, std::size_t end);

// The source image, which must exist and hold at least `bytes` bytes: raises
// MissingObjectError for a missing source or one without image, and
// std::out_of_range for a shorter image.
const TZ_program::Image& sourceImage(const TZ_program* source, std::size_t bytes);
// The same check for the program about to be written.
TZ_program::Image& targetImage(TZ_program& program, std::size_t bytes);

// The NRPN number of a byte's descriptor.
std::int64_t nrpnOf(std::size_t byte);
// The value limited to the range of the byte's descriptor.
std::uint8_t clampedValue(std::size_t byte, std::int64_t value);

} // namespace ProgramSections
