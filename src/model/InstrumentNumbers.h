#pragma once

#include <cstddef>
#include <cstdint>

// The instrument's memory and program image as the editor, its files and its
// messages know them. Layouts that name one of these in their own terms do so
// as an alias of the number here, never as a number of their own.
namespace InstrumentNumbers {

// Banks 0..4 are the user banks, 5..9 the factory banks, 99 programs each.
inline constexpr std::int64_t kBankCount = 10;
inline constexpr std::int64_t kUserBankCount = 5;
inline constexpr std::int64_t kProgramsPerBank = 99;
inline constexpr std::int64_t kLastBank = kBankCount - 1;
inline constexpr std::int64_t kLastProgram = kProgramsPerBank - 1;

// The bank copies and the all-banks file hold the user banks or the factory
// banks as one block each, so the two halves must stay the same size.
static_assert(kBankCount == 2 * kUserBankCount);

// A program is an image in which byte K holds the value of parameter K; the
// name is a run of characters inside it.
inline constexpr std::size_t kImageLength = 1024;
inline constexpr std::size_t kNameOffset = 107;
inline constexpr std::size_t kNameLength = 20;

static_assert(kNameOffset + kNameLength <= kImageLength);

// A bank and program the instrument has; anything else must not index its
// memory or be sent to it.
inline constexpr bool isInstrumentSlot(std::int64_t bank, std::int64_t program)
{
    return bank >= 0 && bank < kBankCount && program >= 0 && program < kProgramsPerBank;
}

} // namespace InstrumentNumbers

// The type codes of the file front end, by which menus and commands name the
// file to open or save. No other code has a file type.
namespace FileTypeCode {

inline constexpr std::int64_t kMainSettings = 5;
inline constexpr std::int64_t kAllData = 6;
inline constexpr std::int64_t kSequencerTemplates = 12;
inline constexpr std::int64_t kRawSysex = 15;
inline constexpr std::int64_t kArpTemplates = 16;
inline constexpr std::int64_t kFilterTemplates = 17;

} // namespace FileTypeCode
