#pragma once

#include "platform/FileWriteResult.h"

#include <QByteArray>
#include <QString>
#include <optional>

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

// Writes the file of that name whole and atomically, creating the folder
// when missing; an unknown folder writes nothing and is a failure.
FileWriteResult Preference_File_Save_Bin(const QString& name, const QByteArray& content);

} // namespace App
