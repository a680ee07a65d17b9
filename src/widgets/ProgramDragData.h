#pragma once

#include <QString>

class QMimeData;

// Program drags between the editor's lists carry only a tag naming their
// kind ("Obj_Program", "Obj_Library", "Obj_Bank"); the programs themselves
// travel in the library's drag list or as the recorded exchange slot. The tag
// goes under a private type, so no other application reads it as text and a
// text dropped from elsewhere is never taken for a program drag.
namespace ProgramDragData {

inline constexpr const char* kMimeType = "application/x-qvm5-program-drag";
inline constexpr const char* kBankTag = "Obj_Bank";
inline constexpr const char* kProgramTag = "Obj_Program";
inline constexpr const char* kLibraryTag = "Obj_Library";

// The lists that take program drops.
enum class DropTarget {
    ProgramGrid, // the pickers' grids, the bank page's lists and the category browser's list
    LibrarianBankList,
    LibraryList,
    CategoryBox, // a librarian category box
    TopOffspringList, // the genetics page's kept offspring
    PhantomProgramList,
};

// What a drop does on its target.
enum class DropAction {
    Ignore,
    // The programs of the library's drag list go in (each list says where).
    TakeDragList,
    // The library list's selected records move to the box's category.
    MoveLibraryRecords,
    // The recorded exchange slots swap (the drag moving over the grid records
    // the target).
    SwapSlots,
    // A copy of the recorded exchange source slot becomes the only entry of
    // the library's drag list, then the drop goes on as TakeDragList; no
    // source recorded, nothing goes in.
    TakeSourceSlot,
};

// Which target takes which tag. A drag whose tag is empty (see tagOf) is
// ignored everywhere; so is a list's own drag, which each list knows itself.
// "Obj_Bank" on the library list adds nothing: the drag fills no drag list.
DropAction dropAction(DropTarget target, const QString& tag);

// New drag data holding `tag`; the drag takes ownership.
QMimeData* make(const QString& tag);

// The tag of a drag that started in this process (the framework names its
// source only then), or the empty text for anything else: no data, another
// type, or a drag from another application.
QString tagOf(const QMimeData* data, bool startedInThisProcess);

} // namespace ProgramDragData
