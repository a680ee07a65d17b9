#pragma once

#include <cstdint>

// Choosing a program, repainting the lists of a changed bank, and the row
// style of every program list.
namespace NewLibrary_Module {

inline constexpr std::int64_t kBankLists = 10;

// Slot (bank, program) becomes current: the edit buffer takes and shows a
// copy, the bank lists mark it, and with send (unless received data is
// being applied) the instrument gets bank select, program change and a
// program request. A program of -1 does nothing; a slot the instrument
// lacks changes and sends nothing and is reported on standard error.
void SelectBankProgram(std::int64_t bank, std::int64_t program, bool send);

// The lists that show the bank repaint: the bank page's list while the page
// is shown, and the librarian's bank list while it is open.
void UpdateProgramBanks(std::int64_t bank);

// 0 expanded rows, 1 names only, any other names and categories.
void Change_List_View_Mode(std::int64_t mode);

} // namespace NewLibrary_Module
