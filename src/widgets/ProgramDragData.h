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

// New drag data holding `tag`; the drag takes ownership.
QMimeData* make(const QString& tag);

// The tag of a drag that started in this process (the framework names its
// source only then), or the empty text for anything else: no data, another
// type, or a drag from another application.
QString tagOf(const QMimeData* data, bool startedInThisProcess);

} // namespace ProgramDragData
