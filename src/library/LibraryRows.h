#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <cstdint>

class Library_Class;
class QPainter;

// The library list's rows and the picture every program drag shows, drawn
// from the library's records and drag list at the moment of the call. They
// live beside the library rather than in it, so the library links no Qt.
//
// A row is record k of category c: its number (k + 1) where the bank rows
// show the slot, its name with its blanks, its category's name (none for a
// category byte without a name) and, expanded, the tags at the bank list's
// inset. The painters draw at (0, 0) over `size`.
namespace LibraryRows {

void ROW_BOX_exp(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size);
void ROW_BOX_ncat(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size);
void ROW_BOX_nn(Library_Class& library, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size);

// The painter for a list's row height: 48 expanded, 20 names only, any other
// names and categories.
void ROW_BOX(
    Library_Class& library, int rowHeight, bool selected, std::int64_t c, std::int64_t k, QPainter& g, QSize size);

// What a drag begun on list row `row` shows, once the drag list is filled:
// one program's own row at width x height (the height picks its style), or
// for several a width x 48 strip naming the first and the last ("5 Name",
// "... 7 Name"). An empty drag list or a size without pixels gives a null
// picture.
QImage get_DragPicture(const Library_Class& library, int row, int width, int height);

// The same for the editor's library, as a drag takes it; none while there is
// no library.
QPixmap dragPixmap(int row, int width, int height);

} // namespace LibraryRows
