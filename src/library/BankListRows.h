#pragma once

#include <cstdint>

class Zub_ProgListCont;

// What the bank page's lists share: each row names a slot of the editor's
// bank store.
namespace BankListRows {

// The action menu of slot (bank, program) at the mouse, with the slot's
// stored name; a line on standard error while no menu is installed.
void programMenu(std::int64_t bank, std::int64_t program);

// A press below the list's last row would pick the last row (the list keeps
// its row inside its range); here it reaches nothing, so no slot is loaded
// or sent.
void ignorePressesBelowLastRow(Zub_ProgListCont& list);

} // namespace BankListRows
