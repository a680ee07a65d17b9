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
// apart.
std::optional<QByteArray> tryRead(const QString& path);

// The file, to be read piece by piece: no bytes for a missing file, none
// when it exists but cannot be opened. Its size is taken as it opens; a read
// that finds fewer bytes than that fails.
std::unique_ptr<ByteSource> openSource(const QString& path);

// Replaces the file with exactly `content`. The folder must exist.
FileWriteResult write(const QString& path, const QByteArray& content);

// Replaces the file with the pieces the writer hands over, in order, as the
// whole-content write does: a piece that cannot be written stops the writer,
// and the old file stays as it was.
FileWriteResult write(const QString& path, const ContentWriter& content);

// Copies a store that failed to load to PATH.bad before anything may
// overwrite it, replacing an older .bad. The store itself is left alone.
FileWriteResult keepAsideAsBad(const QString& path);

// The reason a write to that path fails, or none for a write that goes ahead.
using WriteFailure = std::function<std::optional<QString>(const QString& path)>;

// Makes writes fail the way a full disk or a folder that takes no new files
// does, after the temporary file was made, so the same clean-up runs. Tests
// use it because file modes stop no one running as root. An empty function
// lets every write go to the disk again.
void failWrites(WriteFailure failure);

} // namespace WholeFile
