#pragma once

#include <cstddef>
#include <string>

class TZ_program;

// Labelled one-line summaries of a program's filter routing and arpeggiator,
// each from one byte of the image and its value text. A program without an
// image raises MissingObjectError.
namespace ProgramSummaryTexts {

inline constexpr std::size_t kFilterRouteByte = 85;
inline constexpr std::size_t kFilterMixByte = 86;
inline constexpr std::size_t kArpModeByte = 89;
inline constexpr std::size_t kArpClockDivisionByte = 92;

// "Route: " and the routing, such as "Route: Flt 1".
std::string filterRoute(const TZ_program& program);
// "Mix: " and the serial/parallel balance, such as "Mix: S: 100 P: 27".
std::string filterSerParMix(const TZ_program& program);
// " : " and the clock division, such as " : 1/8 Triplet".
std::string arpClockDiv(const TZ_program& program);
// "Mode: " and the arpeggiator mode, such as "Mode: Assign".
std::string arpMode(const TZ_program& program);

} // namespace ProgramSummaryTexts
