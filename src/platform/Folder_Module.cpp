/*
 * Thin wrappers over PreferencesFolder that add a trailing "/" to its folder paths and reduce its
 * write result to a bool.
 */
#include "platform/Folder_Module.h"

#include "platform/PreferencesFolder.h"

#include <QCoreApplication>

namespace Folder_Module {

QString FILE_SEP()
{
    return QStringLiteral("/");
}

QString app_Pref_Path()
{
    return PreferencesFolder::root() + FILE_SEP();
}

QString PREFER_FOLDER()
{
    return PreferencesFolder::path() + FILE_SEP();
}

QString app_App_Path(const QString& executablePath)
{
    const qsizetype lastSeparator = executablePath.lastIndexOf(FILE_SEP());
    // The kept part includes the separator: "/opt/x/bin/app" gives "/opt/x/bin/".
    return lastSeparator < 0 ? QString() : executablePath.left(lastSeparator + 1);
}

QString app_App_Path()
{
    return app_App_Path(QCoreApplication::applicationFilePath());
}

bool Save_PREFER(const QString& name, const QByteArray& content)
{
    // Only ok is kept; the failure's reason is dropped.
    return PreferencesFolder::save(name, content).ok;
}

QByteArray Load_PREFER(const QString& name)
{
    return PreferencesFolder::load(name);
}

} // namespace Folder_Module
