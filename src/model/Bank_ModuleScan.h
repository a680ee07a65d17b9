#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The lists of bank slots that every program picker shows: one bank, one
// category, the programs with their arpeggiator on, or the generated
// offspring. The pickers of every kind (the morpher's and genetics page's
// grids, the bank page's lists and the category browser) fill their rows
// from these, so they all list the same slots in the same order.
namespace Bank_Module {

// (bank, program) of one row.
using Slots = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The scratch bank of the bank store that holds copies of the offspring, so
// that they can be picked like bank programs. Never scanned, exchanged or
// sent.
inline constexpr std::int64_t kOffspringBank = 10;

// Programs 0..98 of one bank.
Slots bankSlots(std::int64_t bank);

// Every program of banks 0..9, in bank and program order, whose category is
// the given one. A category byte above the named ones reads as 0 and is
// rewritten as 0 in its slot, so that program lists under category 0. A slot
// without a whole program is passed over.
Slots categorySlots(std::int64_t category);

// Every program of banks 0..9, in the same order, whose arpeggiator is on.
Slots arpeggiatorSlots();

// Copies the 99 generated offspring into the scratch bank and answers its
// slots; before the first generation it changes nothing and answers none.
Slots copyOffspring();

} // namespace Bank_Module
