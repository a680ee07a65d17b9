#pragma once

#include "platform/FileWriteResult.h"
#include "platform/core/ByteSink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The editor's own folder "QVM5 Editor" inside the per-user configuration
// folder. Every store and settings file lives there, including those that
// would once have sat beside the program: an installed program's folder is
// not writable.
//
// Paths are computed on every call, so a redirected root takes effect at once.
namespace PreferencesFolder {

inline constexpr const char* kFolderName = "QVM5 Editor";

// The per-user configuration folder, or the redirected root.
QString root();

// Redirects the root (tests point it into a fresh temporary folder); an
// empty path goes back to the per-user configuration folder. Returns the
// previous redirection, so it can be put back.
QString redirectRoot(const QString& root);

// The editor's folder, without a trailing separator.
QString path();

// The file of that name in the editor's folder.
QString filePath(const QString& name);

// Creates the editor's folder when it is missing.
FileWriteResult ensureExists();

// Writes the file of that name whole and atomically, creating the folder
// first when needed.
FileWriteResult save(const QString& name, const QByteArray& content);
// The same, the content written piece by piece as the writer hands it over.
FileWriteResult save(const QString& name, const ContentWriter& content);

// The whole file; empty when missing, empty or unreadable.
QByteArray load(const QString& name);

// Keeps a damaged store of that name aside as NAME.bad
// (WholeFile::keepAsideAsBad).
FileWriteResult keepAsideAsBad(const QString& name);

// Where the store of that name was kept aside, for the message that tells
// the user: "NAME.bad" in "FOLDER".
QString keptAsidePlace(const QString& name);

// Removes what an interrupted atomic save of one of these stores (or of its
// NAME.bad) left behind: the temporary files NAME.XXXXXX beside it, six
// letters or digits, that the rename never replaced. Nothing else is touched.
// Returns how many were removed.
int removeLeftoverTemporaries(const QStringList& stores);

} // namespace PreferencesFolder
