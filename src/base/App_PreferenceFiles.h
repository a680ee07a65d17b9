#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The whole-file helpers of the application object for the generator
// settings ("soundGen.prfn", "soundMorph.prfn") and the X-Y pad record
// ("soundPad.prfn").
namespace App {

// A folder path shorter than this is taken as unknown.
inline constexpr qsizetype kShortestUsableFolderPath = 6;

// The generator settings folder, ending with the separator: the editor's
// folder "QVM5 Editor" in the per-user config folder, the same folder as
// Folder_Module::PREFER_FOLDER. Empty text when it cannot be had.
QString path_Preferences();

// The whole file of that name in the generator settings folder: an empty
// buffer for a missing or empty file or an unknown folder, and none when the
// file exists but cannot be read. Callers test for none.
std::optional<QByteArray> Preference_File_Load_Bin(const QString& name);

// What judging a record file by its size needs of its layout.
struct RecordFileLayout {
    // The file in a message: "generator settings file".
    QString what;
    // A shorter file gives nothing.
    qint64 shortestRead = 0;
    // The sizes the editor writes or reads whole, ascending; reading never
    // takes more than the last.
    std::vector<qint64> wholeSizes;
    // What takes the place of a file that gave nothing, as a sentence.
    QString nothingRead;
    // What became of a file that gave a part of what it should, as a sentence.
    QString partRead;
};

// The record file of that name as far as its layout reaches: an empty buffer
// for a missing or empty file or an unknown folder, and none when the file
// exists but cannot be read. A file that cannot be read is held back, so that
// Preference_File_Save_Bin leaves it as it is and says why. A file of a size
// its layout does not have is damaged: it is kept aside as NAME.bad and the
// user is told once what was read of it, before anything can replace it.
std::optional<QByteArray> Preference_Record_Load(const QString& name, const RecordFileLayout& layout);

// Why the file of that name is left as it is; none when it may be written.
std::optional<QString> Preference_File_HeldBack(const QString& name);

// Writes the file of that name whole and atomically, creating the folder
// when missing; an unknown folder or a held-back file writes nothing and is
// a failure.
FileWriteResult Preference_File_Save_Bin(const QString& name, const QByteArray& content);

} // namespace App
