#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points the preferences folder's root into a fresh temporary folder for as
// long as it lives, so a test never reads or writes the user's real files
// and starts with no files at all. The editor's folder inside it does not
// exist until something creates it, as on a first run.
class TempPreferencesFolder {
public:
    TempPreferencesFolder();
    ~TempPreferencesFolder();
    TempPreferencesFolder(const TempPreferencesFolder&) = delete;
    TempPreferencesFolder& operator=(const TempPreferencesFolder&) = delete;

    // The redirected root (the stand-in for the per-user config folder).
    QString root() const { return dir_.path(); }
    // The editor's folder inside it.
    QString folder() const;
    QString filePath(const QString& name) const;

    // Puts a file into the editor's folder, creating the folder.
    void put(const QString& name, const QByteArray& content) const;
    QByteArray contentOf(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previousRoot_;
};
