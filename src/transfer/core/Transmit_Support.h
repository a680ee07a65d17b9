#pragma once

#include "transfer/core/BankClass.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The two loaders of the Bank Loader. Each first puts ten new, empty
// transfer banks into slots 0..9, then fills them; a bank that received a
// program has Bank_OK and counts every program placed in NumberOfProg.
//
// From SysEx program messages of 1178 or 1184 bytes, each into the bank and
// slot its own two bytes before the packed image name; a later message for
// a slot replaces the earlier image and both are counted. Messages of other
// lengths, and those naming no slot of a transfer bank, are passed over.
void LoadSysexMessages(const std::vector<std::string>& messages);
// From whole bank images of 99 x 1024 bytes back to back: image i fills bank
// i. Bytes after the last whole image, and images after the tenth, have no
// place and are passed over.
void LoadBankColection(std::string_view data);

// Bank names for titles and captions: the user prefix with bank + 1 for
// banks 0..4, the factory prefix with bank - 4 otherwise.
// "Bank User 1" .. "Bank Factory 5".
std::string get_BankDest_Format(std::int64_t bank);
// " U:1" .. " F:5".
std::string get_BankDest_Format_sm(std::int64_t bank);
// "Bank U: 1" .. "Bank F: 5".
std::string get_BankDest_Format_Ext(std::int64_t bank);

} // namespace Transmit_Support
