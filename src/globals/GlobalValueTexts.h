#pragma once

#include <cstdint>
#include <string>

// The texts of the instrument's global values. Every format and value the
// tables hold no row for gives the empty text, which also ends a value
// pop-up's list.
namespace Global_Module {

// The value formats of the global parameters, each named after the
// parameter that shows its values that way.
namespace ValueFormat {
inline constexpr std::int64_t kDecimal = 0;
inline constexpr std::int64_t kCoarseTune = 1; // -12 .. 12
inline constexpr std::int64_t kFineTune = 2; // -50 .. 50
inline constexpr std::int64_t kMidiChannel = 3;
inline constexpr std::int64_t kClockMode = 4;
inline constexpr std::int64_t kClockCable = 5;
inline constexpr std::int64_t kParameterSend = 6;
inline constexpr std::int64_t kParameterReceive = 7;
inline constexpr std::int64_t kOnOff = 8;
inline constexpr std::int64_t kSysexCable = 9;
inline constexpr std::int64_t kOutSelect = 10;
inline constexpr std::int64_t kPotMode = 11;
inline constexpr std::int64_t kJackMode = 12;
inline constexpr std::int64_t kPedalPolarity = 13;
// Two more decimal formats that no parameter uses.
inline constexpr std::int64_t kDecimalSpare = 14;
inline constexpr std::int64_t kDecimalSpareToo = 15;
inline constexpr std::int64_t kMonoStereo = 16;
inline constexpr std::int64_t kAlternateTuning = 17;
inline constexpr std::int64_t kOutThru = 18;
inline constexpr std::int64_t kScaleMode = 45;
inline constexpr std::int64_t kKeySensitivity = 46; // 1 .. 10
// The quick programs' data: no text of their own, their pickers draw them.
inline constexpr std::int64_t kQuickBank = 55;
inline constexpr std::int64_t kQuickProgram = 56;
} // namespace ValueFormat

// The text of `value` in value format `format`.
std::string MainValDes(std::int64_t format, std::int64_t value);

// The name of alternate tuning n (0..16); empty for any other n.
std::string MasterScale(std::int64_t n);

} // namespace Global_Module
