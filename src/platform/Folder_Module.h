#pragma once

#include <QByteArray>
#include <QString>

// The folder helpers under the names the rest of the editor calls them by.
// Folder paths end with the separator, so a file path is a folder path
// followed directly by a file name. The work is done by PreferencesFolder.
namespace Folder_Module {

// "/".
QString FILE_SEP();

// The per-user configuration folder followed by the separator.
QString app_Pref_Path();

// The editor's folder "QVM5 Editor" followed by the separator.
QString PREFER_FOLDER();

// The folder of an executable: the path up to and including its last "/",
// or empty text for a path without one. Nothing is written there (an
// installed program's folder is not writable); the settings files live in
// PREFER_FOLDER.
QString app_App_Path(const QString& executablePath);

// The folder of the running program, where its resource files are.
QString app_App_Path();

// Writes the file of that name in the editor's folder, creating the folder
// when missing; true when written. The write is atomic: on failure the old
// file is still there, byte for byte. Callers that show the reason use
// PreferencesFolder::save.
bool Save_PREFER(const QString& name, const QByteArray& content);

// The whole file of that name in the editor's folder; empty when the file is
// missing, empty or cannot be read.
QByteArray Load_PREFER(const QString& name);

} // namespace Folder_Module
