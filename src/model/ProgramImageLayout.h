#pragma once

#include "model/InstrumentNumbers.h"

#include <cstddef>
#include <cstdint>

// Positions of the 1024-byte program image: byte K holds the value of
// parameter K. Every reader of the image uses these names, never bare offsets.
namespace ProgramImageLayout {

inline constexpr std::size_t kImageSize = InstrumentNumbers::kImageLength;

inline constexpr std::size_t kTempoByte = 87;
inline constexpr std::size_t kArpeggiatorOnByte = 91;
inline constexpr std::size_t kSequenceLengthByte = 95;
inline constexpr std::size_t kCategoryByte = 106;
inline constexpr std::size_t kNameOffset = InstrumentNumbers::kNameOffset;
inline constexpr std::size_t kNameLength = InstrumentNumbers::kNameLength;

inline constexpr std::size_t kStepCount = 64;
inline constexpr std::size_t kStepNoteOffset = 128;
inline constexpr std::size_t kStepVelocityOffset = 192;
inline constexpr std::size_t kStepSlewOffset = 256;
inline constexpr std::size_t kFirstUnusedByte = 320; // 320..1023 carry no parameter
static_assert(kStepSlewOffset + kStepCount == kFirstUnusedByte && kFirstUnusedByte < kImageSize);
inline constexpr std::int64_t kLastStep = static_cast<std::int64_t>(kStepCount) - 1;
// Bit 7 of a note byte ties the step to the one before it; bit 7 of a
// velocity byte marks the step as inside the sequence. Bits 0-6 hold 0..127.
inline constexpr std::uint8_t kStepFlag = 0x80;
inline constexpr std::int64_t kLastStepValue = 127;
// A step byte travels as the NRPN of its index plus this, the length as its
// own number.
inline constexpr std::int64_t kStepNrpnOffset = 128;
inline constexpr std::int64_t kSequenceLengthNrpn = 170;

// Categories 0..25 are the named ones; a category byte above them reads as 0.
inline constexpr std::int64_t kHighestCategory = 25;

} // namespace ProgramImageLayout
