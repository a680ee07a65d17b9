#pragma once

#include <cstdint>
#include <string>

// The category a rename or write dialog holds until its OK step stores it in
// the program: the number, and the caption of the dialog's category label.
struct DialogCategory {
    std::int64_t categX = 0;
    std::string Categ;
};

// The category fields of the rename dialog and of the write dialog, which the
// category pop-up fills in and the dialogs read.
namespace DialogCategories {

inline DialogCategory renwin;
inline DialogCategory writesnd;

} // namespace DialogCategories
