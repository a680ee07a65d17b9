#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Files are read whole and written whole. Every write goes to a temporary
// file in the same folder that is renamed over the old file only once it is
// complete, so a failed or interrupted save never leaves a half-written file
// and the old content survives byte for byte.
namespace WholeFile {

inline constexpr const char* kBadSuffix = ".bad";

// The whole content; empty for a missing, empty or unreadable file.
QByteArray read(const QString& path);

// The whole content, empty for a missing or empty file, and none when the
// file exists but cannot be read, for the callers that must tell the two
// apart.
std::optional<QByteArray> tryRead(const QString& path);

// Replaces the file with exactly `content`. The folder must exist.
FileWriteResult write(const QString& path, const QByteArray& content);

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
