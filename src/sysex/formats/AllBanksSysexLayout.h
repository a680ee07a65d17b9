#pragma once

#include "model/InstrumentNumbers.h"
#include "sysex/formats/SysexLayout.h"

#include <cstddef>

// The all-banks SysEx file: the five user banks as 495 program-write
// messages of 1184 bytes, nothing before, between or after them. Message m
// carries slot (bank m div 99, program m mod 99) and is addressed to it.
namespace AllBanksSysexLayout {

inline constexpr std::size_t kBanks = static_cast<std::size_t>(InstrumentNumbers::kUserBankCount);
inline constexpr std::size_t kProgramsPerBank = SysexLayout::kProgramsPerBank;
inline constexpr std::size_t kMessages = kBanks * kProgramsPerBank; // 495
inline constexpr std::size_t kMessageLength = SysexLayout::kProgramDumpLength; // 1184
inline constexpr std::size_t kFileLength = kMessages * kMessageLength; // 586,080

static_assert(kFileLength == 586080);

// Where message m starts in the file.
inline constexpr std::size_t messageOffset(std::size_t message)
{
    return message * kMessageLength;
}

} // namespace AllBanksSysexLayout
