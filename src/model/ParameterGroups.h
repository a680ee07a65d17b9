#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Group numbers that the program code tests by name. Groups 1..19 are the
// named sound groups, each one panel of the editor.
namespace ParameterGroup {

inline constexpr std::int64_t kHidden = 0;
inline constexpr std::int64_t kSequencerSteps = 22;
inline constexpr std::int64_t kSequenceLength = 99;
inline constexpr std::int64_t kNameCharacters = 100;
inline constexpr std::int64_t kCategory = 101;

} // namespace ParameterGroup

namespace Vozavor_DI1_Module {

inline constexpr std::size_t kGroupNameCount = 31; // 0..30
inline constexpr std::size_t kGroupRectCount = 101; // 0..100

// Long group names; 1..19 are named, the others stay empty.
inline std::array<std::string, kGroupNameCount> GrpName;
// The rectangle of each group panel, in pixels; groups not placed stay 0.
inline std::array<std::int64_t, kGroupRectCount> GrpLEFT {};
inline std::array<std::int64_t, kGroupRectCount> GrpTOP {};
inline std::array<std::int64_t, kGroupRectCount> GrpWIDTH {};
inline std::array<std::int64_t, kGroupRectCount> GrpHEIGHT {};

// Stores the long names of groups 1..19.
void fillGroupNames();

} // namespace Vozavor_DI1_Module

namespace DI1_Module {

// Lays out the group rectangles: the voice groups in rows 100 pixels high,
// each starting where the group to its left ends; the top frame's groups
// side by side from 280.
void Set_Group_LTWH();

} // namespace DI1_Module
