#pragma once

#include "model/InstrumentNumbers.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <cstddef>
#include <cstdint>

// The five-bank container: "Zizud12 Data>", five banks of 99 images in bank
// order then program order, "<Zizud12 Data". The bank copies
// "qvm5_user.dat" (banks 0..4) and "qvm5_factory.dat" (banks 5..9), the
// all-banks file ".qvm5_synth" (banks 0..4) and the default banks resource
// "qvm_user.dat" all have this form.
namespace FiveBankLayout {

// The user banks or the factory banks, which are as many.
inline constexpr std::size_t kBanks = static_cast<std::size_t>(InstrumentNumbers::kUserBankCount);
inline constexpr std::size_t kProgramsPerBank = static_cast<std::size_t>(InstrumentNumbers::kProgramsPerBank);
inline constexpr std::size_t kPrograms = kBanks * kProgramsPerBank; // 495
inline constexpr std::size_t kImageLength = TaggedContainerLayout::kImageLength;

inline constexpr std::size_t kBankLength = kProgramsPerBank * kImageLength; // 101,376
inline constexpr std::size_t kPayloadLength = kBanks * kBankLength; // 506,880
inline constexpr std::size_t kPayloadOffset = TaggedContainerLayout::kMarkerLength;
inline constexpr std::size_t kContainerLength = TaggedContainerLayout::containerLength(kPrograms); // 506,906

// The first bank of the bank store each copy carries.
inline constexpr std::int64_t kFirstUserBank = 0;
inline constexpr std::int64_t kFirstFactoryBank = InstrumentNumbers::kUserBankCount;

static_assert(kBankLength == 101376);
static_assert(kPayloadLength == 506880);
static_assert(kContainerLength == 506906);

// Payload offset of program p of bank k of the five.
inline constexpr std::size_t payloadOffset(std::size_t bank, std::size_t program)
{
    return bank * kBankLength + program * kImageLength;
}

} // namespace FiveBankLayout

namespace Program_Module {

// One bank image: 99 programs of 1024 bytes.
inline constexpr std::int64_t ProgBankLen()
{
    return static_cast<std::int64_t>(FiveBankLayout::kBankLength);
}

// Five bank images: the user banks or the factory banks.
inline constexpr std::int64_t UserBanksSize()
{
    return static_cast<std::int64_t>(FiveBankLayout::kPayloadLength);
}

} // namespace Program_Module
