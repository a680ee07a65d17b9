/*
 * Reads from the program library's clipboard and records, with no result before PLIB exists. A
 * connected test seam answers record reads first. Otherwise a category outside 0 to kBlockCount-1
 * gives no result, and so does an empty image.
 */
#include "transfer/LibraryReads.h"

#include "library/core/Library_Class.h"
#include "shell/TestSeams.h"

namespace LibraryReads {

std::vector<TZ_program> clipboard()
{
    if (NewLibrary_Module::PLIB) {
        return NewLibrary_Module::PLIB->COPY;
    }
    return {};
}

std::optional<TZ_program::Image> getItem(std::int64_t record, std::int64_t category)
{
    if (TestSeams::libraryRecords)
        return TestSeams::libraryRecords(record, category);
    if (!NewLibrary_Module::PLIB || category < 0 || category >= Library_Class::kBlockCount)
        return std::nullopt;
    TZ_program::Image image = NewLibrary_Module::PLIB->getItem(record, category);
    if (image.empty())
        return std::nullopt;
    return image;
}

} // namespace LibraryReads
