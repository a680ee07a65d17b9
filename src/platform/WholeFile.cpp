#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

QByteArray read(const QString& path)
{
    return tryRead(path).value_or(QByteArray());
}

std::optional<QByteArray> tryRead(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

FileWriteResult write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileWriteResult::failure(file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return FileWriteResult::failure(reason);
    }
    if (!file.commit())
        return FileWriteResult::failure(file.errorString());
    return FileWriteResult::success();
}

FileWriteResult keepAsideAsBad(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return FileWriteResult::failure(QStringLiteral("There is no file to keep aside."));
    const std::optional<QByteArray> content = tryRead(path);
    if (!content)
        return FileWriteResult::failure(QStringLiteral("The file cannot be read."));
    // Written the same atomic way, so an older .bad is replaced only by a
    // complete copy.
    return write(path + QLatin1String(kBadSuffix), *content);
}

} // namespace WholeFile
