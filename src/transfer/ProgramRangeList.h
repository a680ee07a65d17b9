#pragma once

#include <QAbstractItemView>

#include <cstdint>
#include <vector>

namespace PROG_Lib_Module {

// Get_ProgramRange over a list box: its rows, its selected rows and the
// display text of its cells.
std::vector<std::int64_t> Get_ProgramRange(const QAbstractItemView& list, std::int64_t column);

} // namespace PROG_Lib_Module
