#pragma once

#include "platform/FileWriteResult.h"
#include "platform/core/ByteSink.h"
#include "platform/core/ByteSource.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Files are read whole or piece by piece, and written whole or piece by
// piece. Every write goes to a temporary file in the same folder that is
// renamed over the old file only once it is complete, so a failed or
// interrupted save never leaves a half-written file and the old content
// survives byte for byte.
namespace WholeFile {

inline constexpr const char* kBadSuffix = ".bad";

// The whole content; empty for a missing, empty or unreadable file.
QByteArray read(const QString& path);

// The whole content, empty for a missing or empty file, and none when the
// file exists but cannot be read, for the callers that must tell the two
// apart. `why`, when given, receives the reason in words for a message.
std::optional<QByteArray> tryRead(const QString& path, QString* why = nullptr);

// At most the first `count` bytes: what a reader of a fixed layout takes,
// without reading a huge file whole. Empty for a missing file; none when the
// file exists but cannot be read.
std::optional<QByteArray> tryReadFirst(const QString& path, qint64 count, QString* why = nullptr);

// Why the file cannot be opened for reading (a folder in its place, no read
// permission), in words for a message; none when it opens or does not exist.
std::optional<QString> whyUnreadable(const QString& path);

// The file, to be read piece by piece: no bytes for a missing file, none
// when it exists but cannot be opened (`why`, when given, receives the
// reason). Its size is taken as it opens; a read that finds fewer bytes than
// that fails.
std::unique_ptr<ByteSource> openSource(const QString& path, QString* why = nullptr);

// What tells the file as it is now from any other content or file under its
// name: where it lies on the disk, its size and the times of its last
// changes. Empty when there is no file.
QByteArray stamp(const QString& path);

// Replaces the file with exactly `content`. The folder must exist.
FileWriteResult write(const QString& path, const QByteArray& content);

// Replaces the file with the pieces the writer hands over, in order, as the
// whole-content write does: a piece that cannot be written stops the writer,
// and the old file stays as it was.
FileWriteResult write(const QString& path, const ContentWriter& content);

// Moves a store that was read but failed to load to PATH.bad, replacing an
// older .bad, before anything may overwrite it. Every store is written anew
// by its next save, so it is renamed rather than copied: a huge damaged store
// costs no second copy on the disk. A store that cannot be read is not moved
// (it stays where the user can mend it, and is not written over).
FileWriteResult keepAsideAsBad(const QString& path);

// The reason a write to that path fails, or none for a write that goes ahead.
using WriteFailure = std::function<std::optional<QString>(const QString& path)>;

// Makes writes fail the way a full disk or a folder that takes no new files
// does, after the temporary file was made, so the same clean-up runs. Tests
// use it because file modes stop no one running as root. An empty function
// lets every write go to the disk again.
void failWrites(WriteFailure failure);

// The reason a file cannot be read, or none for a read that goes ahead.
using ReadFailure = std::function<std::optional<QString>(const QString& path)>;

// Makes the files it names unreadable, as a file without read permission
// is: file modes stop no one running as root. An empty function lets every
// read reach the disk again.
void failReads(ReadFailure failure);

} // namespace WholeFile
