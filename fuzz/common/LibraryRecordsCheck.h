#pragma once

#include "library/core/Library_Class.h"
#include "model/ProgramImageLayout.h"

#include <cstdint>
#include <cstdlib>

namespace LibraryRecordsCheck {

// Ends the run, so the fuzzer keeps the input that broke the condition.
inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Every category holds whole records only, each carrying its category, and
// nothing past its end.
inline void requireWholeRecords(const Library_Class& library)
{
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        for (std::int64_t k = 0; k < library.getCatSize(c); ++k) {
            const TZ_program::Image record = library.getItem(k, c);
            require(record.size() == ProgramImageLayout::kImageSize);
            require(record[ProgramImageLayout::kCategoryByte] == c);
        }
        require(library.getItem(library.getCatSize(c), c).empty());
    }
}

} // namespace LibraryRecordsCheck
