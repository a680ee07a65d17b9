/*
 * Keeps the genetics page's drag decisions as plain functions over the library's drag list and the
 * drag's tag.
 */
#include "generators/windows/GeneticsDragRules.h"

#include "generators/engine/GeneratParClass.h"
#include "library/core/Library_Class.h"
#include "widgets/ProgramDragData.h"

namespace GeneticsDragRules {

bool fillDragList(const std::vector<int>& rows, const std::function<const TZ_program*(int row)>& programAt)
{
    // Without a library there is no drag list, so no drag starts.
    if (!NewLibrary_Module::PLIB)
        return false;
    Library_Class& library = *NewLibrary_Module::PLIB;
    library.drag_Clear();
    for (int row : rows) {
        const TZ_program* program = programAt(row);
        if (program)
            library.drag_Add_Program(*program, false);
    }
    return library.DRAG_COUNT() > 0;
}

// A drag that began on the top list is refused there, so dropping it back onto that list does
// nothing.
bool topListTakes(const QString& tag, bool beganOnTopList)
{
    return !beganOnTopList && tag == QLatin1String(ProgramDragData::kProgramTag);
}

} // namespace GeneticsDragRules
