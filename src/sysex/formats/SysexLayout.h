#pragma once

#include "model/InstrumentNumbers.h"

#include <cstddef>
#include <cstdint>

// Byte positions and lengths of the SysEx messages exchanged with the
// instrument and of the packed program image inside them. Positions count
// from 0 within the message named.
namespace SysexLayout {

inline constexpr std::uint8_t kSysexStart = 0xF0;
inline constexpr std::uint8_t kSysexEnd = 0xF7;
inline constexpr std::uint8_t kDataMask = 0x7F;
inline constexpr std::uint8_t kTopBit = 0x80;

// Every message to and from the instrument opens with the nine header bytes.
inline constexpr std::size_t kHeaderLength = 9;
inline constexpr std::size_t kCommandOffset = 9;

// Command bytes.
inline constexpr std::uint8_t kProgramDumpCommand = 0x02;
inline constexpr std::uint8_t kEditBufferDumpCommand = 0x03;
inline constexpr std::uint8_t kProgramRequestCommand = 0x05;
inline constexpr std::uint8_t kEditBufferRequestCommand = 0x06;
inline constexpr std::uint8_t kGlobalRequestCommand = 0x0E;
inline constexpr std::uint8_t kGlobalDumpCommand = 0x0F;

// Program request: header, 05, bank, program, F7.
inline constexpr std::size_t kRequestBankOffset = 10;
inline constexpr std::size_t kRequestProgramOffset = 11;
inline constexpr std::size_t kProgramRequestLength = 13;
// Edit-buffer and global-data requests: header, command, F7.
inline constexpr std::size_t kShortRequestLength = 11;

// Program image and its packed form: groups of seven image bytes, each behind
// a byte that holds their top bits, and a final group of two.
inline constexpr std::size_t kImageLength = InstrumentNumbers::kImageLength;
inline constexpr std::size_t kPackedLength = 1171;
inline constexpr std::size_t kGroupDataBytes = 7;
inline constexpr std::size_t kGroupLength = kGroupDataBytes + 1;
inline constexpr std::size_t kFullGroups = 146;
inline constexpr std::size_t kFinalGroupDataBytes = 2;
static_assert(kFullGroups * kGroupDataBytes + kFinalGroupDataBytes == kImageLength);
static_assert(kFullGroups * kGroupLength + 1 + kFinalGroupDataBytes == kPackedLength);

// Program write (sent) and program dump (received): header, 02, bank,
// program, packed image, F7.
inline constexpr std::size_t kProgramBankOffset = 10;
inline constexpr std::size_t kProgramNumberOffset = 11;
inline constexpr std::size_t kProgramPackedOffset = 12;
inline constexpr std::size_t kProgramDumpLength = 1184;
// Edit-buffer dump (both ways): header, 03, packed image, F7.
inline constexpr std::size_t kEditBufferPackedOffset = 10;
inline constexpr std::size_t kEditBufferDumpLength = 1182;
static_assert(kProgramPackedOffset + kPackedLength + 1 == kProgramDumpLength);
static_assert(kEditBufferPackedOffset + kPackedLength + 1 == kEditBufferDumpLength);

// The receive router hands dumps on without their first bytes.
inline constexpr std::size_t kRouterCut = 6;
inline constexpr std::size_t kCutProgramDumpLength = kProgramDumpLength - kRouterCut; // 1178
inline constexpr std::size_t kCutEditBufferDumpLength = kEditBufferDumpLength - kRouterCut; // 1176
inline constexpr std::size_t kCutCommandOffset = kCommandOffset - kRouterCut; // 3
inline constexpr std::size_t kCutBankOffset = kProgramBankOffset - kRouterCut; // 4
inline constexpr std::size_t kCutProgramOffset = kProgramNumberOffset - kRouterCut; // 5
inline constexpr std::size_t kCutProgramPackedOffset = kProgramPackedOffset - kRouterCut; // 6
inline constexpr std::size_t kCutEditBufferPackedOffset = kEditBufferPackedOffset - kRouterCut; // 4
// Cut dumps this short are shown in the diagnostic box rather than ignored.
inline constexpr std::size_t kLongestDiagnosedRest = 15;

// Universal identity reply: F0, 7E, device, 06, 02, identity bytes, F7.
inline constexpr std::size_t kUniversalIdOffset = 1;
inline constexpr std::uint8_t kUniversalNonRealTime = 0x7E;
inline constexpr std::size_t kGeneralInfoOffset = 3;
inline constexpr std::uint8_t kGeneralInformation = 0x06;
inline constexpr std::size_t kIdentityReplyOffset = 4;
inline constexpr std::uint8_t kIdentityReply = 0x02;

// The instrument's slots: banks 0..4 user, 5..9 factory, 99 programs each.
inline constexpr int kBankCount = static_cast<int>(InstrumentNumbers::kBankCount);
inline constexpr int kProgramsPerBank = static_cast<int>(InstrumentNumbers::kProgramsPerBank);
inline constexpr int kLastUserBank = static_cast<int>(InstrumentNumbers::kUserBankCount) - 1;
inline constexpr int kLastProgram = kProgramsPerBank - 1;

using InstrumentNumbers::isInstrumentSlot;

} // namespace SysexLayout
