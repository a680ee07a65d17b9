#pragma once

#include <cstdint>

// The librarian module's state that the pickers share.
namespace NewLibrary_Module {

// True while the librarian window is open.
inline bool Win_Lib_prg = false;

// Row height of the list view in use: 48 expanded, 20 names only, 32 names
// and categories. Not kept between runs.
inline constexpr std::int64_t kExpandedRows = 48;
inline constexpr std::int64_t kNameRows = 20;
inline constexpr std::int64_t kNameAndCategoryRows = 32;
inline std::int64_t RowsHeight = kExpandedRows;

// The row height of a list view mode: 0 expanded, 1 names only, any other
// names and categories.
inline constexpr std::int64_t rowsHeightOf(std::int64_t mode)
{
    return mode == 0 ? kExpandedRows : mode == 1 ? kNameRows : kNameAndCategoryRows;
}

} // namespace NewLibrary_Module
