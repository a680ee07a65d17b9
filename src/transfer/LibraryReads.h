#pragma once

#include "model/TZ_program.h"

#include <cstdint>
#include <optional>
#include <vector>

// What the Send window's write commands read from the program library: the
// clipboard's programs and single records. Before the library exists there
// are none.
namespace LibraryReads {

// Copies of the library clipboard's programs, in clipboard order.
std::vector<TZ_program> clipboard();

// The image of record `record` of the category; none when there is no such
// record. Tests connect TestSeams::libraryRecords to give records of their
// own instead of the program library's.
std::optional<TZ_program::Image> getItem(std::int64_t record, std::int64_t category);

} // namespace LibraryReads
