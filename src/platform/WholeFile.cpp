#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <utility>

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

namespace {

WriteFailure& writeFailure()
{
    static WriteFailure failure;
    return failure;
}

// Qt reports some failed writes as "Unknown error"; the system's own reason
// is more use to the user.
QString failureReason(const QFileDevice& file)
{
    const QString reason = file.errorString();
    if (errno != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(errno));
    return reason;
}

} // namespace

void failWrites(WriteFailure failure)
{
    writeFailure() = std::move(failure);
}

FileWriteResult write(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileWriteResult::failure(file.errorString());
    // A small write stays in Qt's buffer and fails only when it is flushed;
    // commit() would rename the cut-short file over the old one and report
    // success, so the flush is checked first.
    if (const WriteFailure& fail = writeFailure()) {
        if (const std::optional<QString> reason = fail(path)) {
            file.cancelWriting();
            return FileWriteResult::failure(*reason);
        }
    }
    errno = 0;
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = failureReason(file);
        file.cancelWriting();
        return FileWriteResult::failure(reason);
    }
    if (!file.commit())
        return FileWriteResult::failure(failureReason(file));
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
