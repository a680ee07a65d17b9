#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>

// The small text files of settings and preferences in the editor's folder.
// They are read leniently, since a user may have edited them, but a file the
// editor could not read is never replaced by default values, and a damaged
// one is kept aside (NAME.bad) before anything replaces it.
namespace SettingsFiles {

// No settings file comes near this size; a larger one is junk.
inline constexpr qint64 kLargestFile = 64 * 1024;
// Far longer than any value a line holds (a number, a port name, a colour).
inline constexpr qsizetype kLongestLine = 1024;

// The content of the settings file of that name, to apply; none when there
// is nothing to apply. A missing file gives none. A file that exists but
// cannot be read gives none and is held back: save() then leaves it as it
// is and says why. A damaged file (larger than kLargestFile, or with a line
// longer than kLongestLine) gives none after it was kept aside and the user
// was told, so the values keep their defaults.
std::optional<QByteArray> read(const QString& name);

// For a file that was read but whose lines do not all hold what they must:
// keeps it aside and tells the user once what was wrong (`problem`, for
// example "line 33 holds no number").
void reportDamaged(const QString& name, const QString& problem);

// The problem of a line (counted from 0) that should hold a number, in the
// words reportDamaged takes.
QString noNumberOn(std::size_t line);

// Why the file is held back; none when save() may replace it.
std::optional<QString> heldBack(const QString& name);

// Writes the file whole and atomically, unless it is held back.
FileWriteResult save(const QString& name, const QByteArray& content);

} // namespace SettingsFiles
