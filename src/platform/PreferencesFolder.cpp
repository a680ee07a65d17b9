#include "platform/PreferencesFolder.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PreferencesFolder {

namespace {
QString& redirectedRoot()
{
    static QString redirected;
    return redirected;
}
} // namespace

QString root()
{
    if (!redirectedRoot().isEmpty())
        return redirectedRoot();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString redirectRoot(const QString& newRoot)
{
    QString previous = redirectedRoot();
    redirectedRoot() = newRoot;
    return previous;
}

QString path()
{
    return root() + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString filePath(const QString& name)
{
    return path() + QLatin1Char('/') + name;
}

FileWriteResult ensureExists()
{
    const QString folder = path();
    if (QFileInfo(folder).isDir())
        return FileWriteResult::success();
    if (!QDir().mkpath(folder))
        return FileWriteResult::failure(QStringLiteral("The folder \"%1\" cannot be created.").arg(folder));
    return FileWriteResult::success();
}

FileWriteResult save(const QString& name, const QByteArray& content)
{
    if (FileWriteResult folder = ensureExists(); !folder)
        return folder;
    return WholeFile::write(filePath(name), content);
}

QByteArray load(const QString& name)
{
    return WholeFile::read(filePath(name));
}

FileWriteResult keepAsideAsBad(const QString& name)
{
    return WholeFile::keepAsideAsBad(filePath(name));
}

} // namespace PreferencesFolder
