#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The walks over the editor's banks that fill the program lists and grids:
// which slots (bank, program) a list shows. Shared by every list, so a
// category or arpeggiator list reads the same in the pickers, the bank page
// and the librarian.
namespace Bank_Module {

using Slot = std::pair<std::int64_t, std::int64_t>;
using Slots = std::vector<Slot>;

// The bank the generated offspring are copied into so that lists can show
// them like bank slots.
inline constexpr std::int64_t kOffspringBank = 10;

// Programs 0..98 of one bank; any bank number is listed as given.
Slots bankSlots(std::int64_t bank);

// Every slot of banks 0..9, bank by bank and within a bank in program order,
// whose program passes the test. A slot without a whole program is passed
// over.
Slots scanSlots(const std::function<bool(TZ_program&)>& test);

// The programs of one category. Reading the category rewrites a byte above
// the named categories as 0, so those programs list under category 0; a
// category outside 0..25 lists nothing.
Slots categorySlots(std::int64_t category);

// The programs whose arpeggiator is on.
Slots arpeggiatorSlots();

// The programs with unison on.
Slots unisonSlots();

// Copies the generated offspring 0..98 into the scratch bank and lists
// them; before the first generation (no offspring 0) it copies nothing and
// answers no list at all.
bool copyOffspring(Slots& listed);

} // namespace Bank_Module
