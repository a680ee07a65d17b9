/*
 * Reads and writes whole files in the editor's preferences folder. Both calls first ask
 * path_Preferences for the folder. A folder that cannot be had, or a path shorter than
 * kShortestUsableFolderPath, counts as unknown: loading then gives an empty buffer and saving
 * gives a failure.
 */
#include "app/shared/App_PreferenceFiles.h"

#include "platform/Folder_Module.h"
#include "platform/PreferencesFolder.h"
#include "platform/WholeFile.h"

#include <exception>

namespace App {

QString path_Preferences()
{
    // A failure to find the folder becomes empty text, which the length check below treats as
    // unknown.
    try {
        return Folder_Module::PREFER_FOLDER();
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<QByteArray> Preference_File_Load_Bin(const QString& name)
{
    const QString folder = path_Preferences();
    if (folder.size() < kShortestUsableFolderPath)
        return QByteArray();
    return WholeFile::tryRead(folder + name);
}

FileWriteResult Preference_File_Save_Bin(const QString& name, const QByteArray& content)
{
    const QString folder = path_Preferences();
    if (folder.size() < kShortestUsableFolderPath)
        return FileWriteResult::failure(QStringLiteral("The editor's preferences folder is unknown."));
    return PreferencesFolder::save(name, content);
}

} // namespace App
