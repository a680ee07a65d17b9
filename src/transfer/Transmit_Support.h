#pragma once

#include "transfer/BankClass.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The transfer banks: one staging copy of a whole synthesizer bank per bank
// number, which the Transmit window writes program by program. Slot b holds
// the transfer bank of bank b (0..4 U-1..U-5, 5..9 F-1..F-5); slot 10 is
// never filled. Slots are replaced, never emptied.
namespace Transmit_Support {

inline constexpr std::size_t kSlots = 11;

inline std::array<std::shared_ptr<BankClass>, kSlots> P5_Bank;

// Puts a new, empty transfer bank of bank b into slot b and returns it; a
// bank outside 0..9 has no slot and is refused with MissingObjectError.
BankClass& placeNew(std::int64_t bank);

// The transfer bank in slot b, or nullptr when the slot is empty or out of
// range.
BankClass* at(std::int64_t bank);

// Bank names for titles and captions: the user prefix with bank + 1 for
// banks 0..4, the factory prefix with bank - 4 otherwise.
// "Bank User 1" .. "Bank Factory 5".
std::string get_BankDest_Format(std::int64_t bank);
// " U:1" .. " F:5".
std::string get_BankDest_Format_sm(std::int64_t bank);
// "Bank U: 1" .. "Bank F: 5".
std::string get_BankDest_Format_Ext(std::int64_t bank);

} // namespace Transmit_Support
