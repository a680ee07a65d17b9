/*
 * Paints the drag picture from the first program of the library's drag list.
 */
#include "librarian/LibrarianListStyle.h"

#include "library/core/Library_Class.h"
#include "widgets/ProgramListRows.h"

namespace LibrarianListStyle {

QPixmap dragPicture(int row, int width, int height)
{
    Library_Class* library = NewLibrary_Module::PLIB.get();
    // An empty pixmap without a library or a valid first program.
    if (library == nullptr || library->DRAG.empty() || !library->DRAG.front().OK())
        return {};
    return QPixmap::fromImage(ProgramListRows::Drag_Program(library->DRAG.front(), 0, row, width, height));
}

} // namespace LibrarianListStyle
