#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Texts and numbers for commands on several programs of a bank list.
namespace PROG_Lib_Module {

// A list as Get_ProgramRange reads it.
struct ListRows {
    std::int64_t rowCount = 0;
    std::function<bool(std::int64_t row)> selected;
    // The text of a cell of a row; asked only for selected rows.
    std::function<std::string(std::int64_t row, std::int64_t column)> cell;
};

// Column below 0: the selected rows, in order. Column 0 or more: the texts
// of that column's cells in the selected rows, read as decimal numbers cut
// toward zero ("7.8" is 7, "-3.5" is -3, no number is 0). Empty without a
// selected row.
std::vector<std::int64_t> Get_ProgramRange(const ListRows& list, std::int64_t column);

// The slot texts with their names: one slot untrimmed; neighbours joined by
// " and "; any other pair by "... to ", in the order given. Banks are held
// to 0..9 and programs to 0..98.
std::string String_ProgramRange(std::int64_t bank1, std::int64_t program1, std::int64_t bank2, std::int64_t program2);

} // namespace PROG_Lib_Module
