#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace WholeFile {

namespace {

WriteFailure& writeFailure()
{
    static WriteFailure failure;
    return failure;
}

ReadFailure& readFailure()
{
    static ReadFailure failure;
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

// Opens an existing file for reading; the reason when it cannot be.
std::optional<QString> openForReading(const QString& path, QFile& file)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    if (const ReadFailure& fail = readFailure()) {
        if (std::optional<QString> reason = fail(path))
            return reason;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return std::nullopt;
}

// `count` below 0 reads the whole file.
std::optional<QByteArray> readUpTo(const QString& path, qint64 count, QString* why)
{
    if (!QFileInfo::exists(path))
        return QByteArray();
    QFile file;
    if (std::optional<QString> reason = openForReading(path, file)) {
        if (why != nullptr)
            *why = std::move(*reason);
        return std::nullopt;
    }
    QByteArray content = count < 0 ? file.readAll() : file.read(count);
    if (file.error() != QFileDevice::NoError) {
        if (why != nullptr)
            *why = file.errorString();
        return std::nullopt;
    }
    return content;
}

} // namespace

QByteArray read(const QString& path)
{
    return tryRead(path).value_or(QByteArray());
}

std::optional<QByteArray> tryRead(const QString& path, QString* why)
{
    return readUpTo(path, -1, why);
}

std::optional<QByteArray> tryReadFirst(const QString& path, qint64 count, QString* why)
{
    return readUpTo(path, std::max<qint64>(count, 0), why);
}

std::optional<QString> whyUnreadable(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QFile file;
    return openForReading(path, file);
}

void failReads(ReadFailure failure)
{
    readFailure() = std::move(failure);
}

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
    if (!QFileInfo::exists(path))
        return FileWriteResult::failure(QStringLiteral("there is no file to keep aside"));
    if (const std::optional<QString> reason = whyUnreadable(path))
        return FileWriteResult::failure(QStringLiteral("it cannot be read: %1").arg(*reason));
    const QString bad = path + QLatin1String(kBadSuffix);
    if (const WriteFailure& fail = writeFailure()) {
        if (const std::optional<QString> reason = fail(bad))
            return FileWriteResult::failure(*reason);
    }
    // One rename replaces an older .bad as well, so the store is in one
    // place or the other at every moment.
    std::error_code error;
    std::filesystem::rename(path.toStdU16String(), bad.toStdU16String(), error);
    if (error)
        return FileWriteResult::failure(QString::fromLocal8Bit(error.message()));
    return FileWriteResult::success();
}

} // namespace WholeFile
