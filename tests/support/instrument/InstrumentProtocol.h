#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The instrument's side of the wire, written down a second time on purpose:
// the simulated instrument frames, packs and reads its messages from these
// values alone, so that a fault in the editor's own tables cannot hide behind
// a shared constant.
namespace InstrumentProtocol {

inline constexpr std::uint8_t kSysexStart = 0xF0;
inline constexpr std::uint8_t kSysexEnd = 0xF7;
inline constexpr std::uint8_t kDataMask = 0x7F;
inline constexpr std::uint8_t kTopBit = 0x80;

// Every message to and from the instrument opens with these nine bytes; the
// maker's identifier is bytes 1 to 3.
inline constexpr std::array<std::uint8_t, 9> kHeader = { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10 };
inline constexpr std::size_t kMakerOffset = 1;
inline constexpr std::size_t kMakerLength = 3;
inline constexpr std::size_t kCommandOffset = 9;

inline constexpr std::uint8_t kProgramDump = 0x02;
inline constexpr std::uint8_t kEditBufferDump = 0x03;
inline constexpr std::uint8_t kProgramRequest = 0x05;
inline constexpr std::uint8_t kEditBufferRequest = 0x06;
inline constexpr std::uint8_t kGlobalRequest = 0x0E;
inline constexpr std::uint8_t kGlobalDump = 0x0F;

// Requests: header, command, [bank, program,] F7.
inline constexpr std::size_t kShortRequestLength = 11;
inline constexpr std::size_t kProgramRequestLength = 13;
inline constexpr std::size_t kSlotBankOffset = 10;
inline constexpr std::size_t kSlotProgramOffset = 11;

// Program dump or write: header, 02, bank, program, packed image, F7.
// Edit-buffer dump: header, 03, packed image, F7.
inline constexpr std::size_t kImageLength = 1024;
inline constexpr std::size_t kPackedLength = 1171;
inline constexpr std::size_t kProgramPackedOffset = 12;
inline constexpr std::size_t kEditBufferPackedOffset = 10;
inline constexpr std::size_t kProgramDumpLength = kProgramPackedOffset + kPackedLength + 1; // 1184
inline constexpr std::size_t kEditBufferDumpLength = kEditBufferPackedOffset + kPackedLength + 1; // 1182

// Global dump: header, 0F, one byte per global entry, F7.
inline constexpr std::size_t kGlobalDataOffset = 10;
inline constexpr std::size_t kGlobalCount = 48;
inline constexpr std::size_t kChannelEntry = 2; // 0 = all channels, 1..16 one channel
inline constexpr std::size_t kGlobalDumpLength = kGlobalDataOffset + kGlobalCount + 1;

// Universal device inquiry (F0 7E device 06 01 F7) and the identity reply:
// F0 7E device 06 02, maker 7D (non-commercial), 2D, three family bytes, the
// main software version, the voice software minor and major versions, one
// more version byte, F7.
inline constexpr std::uint8_t kUniversalNonRealTime = 0x7E;
inline constexpr std::uint8_t kGeneralInformation = 0x06;
inline constexpr std::uint8_t kIdentityRequest = 0x01;
inline constexpr std::uint8_t kIdentityReply = 0x02;
inline constexpr std::uint8_t kNonCommercialMaker = 0x7D;
inline constexpr std::uint8_t kInstrumentIdentity = 0x2D;
inline constexpr std::size_t kInquiryLength = 6;
inline constexpr std::size_t kIdentityReplyLength = 15;
inline constexpr std::size_t kReplyMakerOffset = 5;
inline constexpr std::size_t kReplyIdentityOffset = 6;
inline constexpr std::size_t kReplyMainVersionOffset = 10;
inline constexpr std::size_t kReplyVoiceMinorOffset = 11;
inline constexpr std::size_t kReplyVoiceMajorOffset = 12;

// Slots of the instrument's memory.
inline constexpr int kBankCount = 10;
inline constexpr int kProgramsPerBank = 99;
inline constexpr int kUserBankCount = 5;

// Program image landmarks.
inline constexpr std::size_t kCategoryByte = 106;
inline constexpr std::size_t kNameOffset = 107;
inline constexpr std::size_t kNameLength = 20;
inline constexpr int kCategoryCount = 26;

// Channel messages.
inline constexpr std::uint8_t kControlChange = 0xB0;
inline constexpr std::uint8_t kProgramChange = 0xC0;
inline constexpr std::uint8_t kNrpnNumberHigh = 99;
inline constexpr std::uint8_t kNrpnNumberLow = 98;
inline constexpr std::uint8_t kDataEntryHigh = 6;
inline constexpr std::uint8_t kDataEntryLow = 38;
inline constexpr std::uint8_t kBankSelect = 32;
inline constexpr int kNrpnMessageLength = 12; // four controllers of three bytes

// NRPN numbers: program parameters below 1024, global entries from 1024.
inline constexpr std::int64_t kFirstGlobalNrpn = 1024;
inline constexpr std::int64_t kLastGlobalNrpn = 1075;
inline constexpr std::int64_t kQuickProgramNrpn = 1050; // + slot 0..12
inline constexpr std::int64_t kQuickBankNrpn = 1063; // + slot 0..12
inline constexpr std::size_t kQuickProgramEntry = 20;
inline constexpr std::size_t kQuickBankEntry = 33;
inline constexpr int kQuickSlots = 13;
// Sequencer run and record state: the panel's switches, no program byte.
inline constexpr std::int64_t kSequencerOnNrpn = 168;
inline constexpr std::int64_t kSequencerRecordNrpn = 172;

// The global entry whose descriptor carries an NRPN number; none for a
// number without a global parameter.
std::optional<std::size_t> globalEntryForNrpn(std::int64_t nrpn);

} // namespace InstrumentProtocol
