#pragma once

#include "model/Hook.h"
#include "platform/FileWriteResult.h"
#include "platform/core/ByteSink.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <optional>

class QuitSavesLink;

namespace Migration_Module {

// A file or folder by path; it may name a file that does not exist yet.
using FileItem = QFileInfo;

// True once the user has confirmed quitting; never reset.
inline bool QUITED = false;

inline constexpr const char* kQuitQuestion = "Are you sure you want to exit?";

// The item's native path. No item raises MissingObjectError.
QString GetFolderPath(const std::optional<FileItem>& item);

// True when the item's native path is not empty: a dropped file rather than
// a program dragged between lists. No item raises MissingObjectError.
bool Check_Path(const std::optional<FileItem>& item);

// Writes the content as the whole file at the path, atomically: on failure
// the old file is still there and the result says why.
FileWriteResult Save_File(const QString& path, const QByteArray& content);
// The same, the content written piece by piece as the writer hands it over.
FileWriteResult Save_File(const QString& path, const ContentWriter& content);

// The quit sequence; true cancels the close or quit. Asked once: after a
// Yes every later call passes at once. On Yes it runs every installed save
// in order even when one fails, then shows one message naming each file that
// was not saved and why.
bool QuitApp();

// The saves the quit sequence runs (nullptr: none).
extern Slot<QuitSavesLink, Slots::EmptyIsNull> quitSavesSlot;

} // namespace Migration_Module
