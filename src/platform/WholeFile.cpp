#include "platform/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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
std::optional<QString> openForReading(const QString& path, QFile& file, QIODevice::OpenMode mode = QIODevice::NotOpen)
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
    if (!file.open(QIODevice::ReadOnly | mode))
        return file.errorString();
    return std::nullopt;
}

// A regular file read at offsets, straight into the reader's buffer.
class FileSource final : public ByteSource {
public:
    // The reason when the file cannot be opened.
    std::optional<QString> open(const QString& path)
    {
        // Unbuffered: every piece goes from the system straight into the
        // reader's buffer, not through a copy in between.
        if (std::optional<QString> reason = openForReading(path, file_, QIODevice::Unbuffered))
            return reason;
        size_ = static_cast<std::uint64_t>(std::max<qint64>(file_.size(), 0));
        return std::nullopt;
    }

    std::uint64_t size() const override { return size_; }

    std::optional<std::string_view> read(std::uint64_t offset, std::size_t length, char* scratch) override
    {
        if (offset > size_ || length > size_ - offset || !file_.seek(static_cast<qint64>(offset)))
            return std::nullopt;
        std::size_t got = 0;
        while (got < length) {
            const qint64 n = file_.read(scratch + got, static_cast<qint64>(length - got));
            if (n <= 0)
                return std::nullopt;
            got += static_cast<std::size_t>(n);
        }
        return std::string_view(scratch, length);
    }

private:
    QFile file_;
    std::uint64_t size_ = 0;
};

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

std::unique_ptr<ByteSource> openSource(const QString& path, QString* why)
{
    if (!QFileInfo::exists(path))
        return std::make_unique<TextSource>(std::string_view());
    auto source = std::make_unique<FileSource>();
    if (std::optional<QString> reason = source->open(path)) {
        if (why != nullptr)
            *why = std::move(*reason);
        return nullptr;
    }
    return source;
}

FileWriteResult write(const QString& path, const QByteArray& content)
{
    return write(path, [&content](const ByteSink& sink) {
        return sink(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    });
}

FileWriteResult write(const QString& path, const ContentWriter& content)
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
    QString reason;
    const bool written = content([&](std::string_view piece) {
        const auto length = static_cast<qint64>(piece.size());
        if (file.write(piece.data(), length) == length)
            return true;
        reason = failureReason(file);
        return false;
    });
    if (!written || !file.flush()) {
        if (reason.isEmpty())
            reason = written ? failureReason(file) : QStringLiteral("The content could not be made.");
        file.cancelWriting();
        return FileWriteResult::failure(reason);
    }
    if (!file.commit())
        return FileWriteResult::failure(failureReason(file));
    return FileWriteResult::success();
}

QByteArray stamp(const QString& path)
{
#ifdef Q_OS_UNIX
    // The change time cannot be set back by anyone: a file written over in
    // place, however its size and modification time were kept, differs.
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
#ifdef Q_OS_DARWIN
    const timespec& modified = status.st_mtimespec;
    const timespec& changed = status.st_ctimespec;
#else
    const timespec& modified = status.st_mtim;
    const timespec& changed = status.st_ctim;
#endif
    return QByteArray::number(static_cast<qulonglong>(status.st_dev)) + ':'
        + QByteArray::number(static_cast<qulonglong>(status.st_ino)) + ':'
        + QByteArray::number(static_cast<qlonglong>(status.st_size)) + ':'
        + QByteArray::number(static_cast<qlonglong>(modified.tv_sec)) + '.'
        + QByteArray::number(static_cast<qlonglong>(modified.tv_nsec)) + ':'
        + QByteArray::number(static_cast<qlonglong>(changed.tv_sec)) + '.'
        + QByteArray::number(static_cast<qlonglong>(changed.tv_nsec));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QByteArray::number(info.size()) + ':' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ':'
        + QByteArray::number(info.metadataChangeTime().toMSecsSinceEpoch()) + ':'
        + QByteArray::number(info.birthTime().toMSecsSinceEpoch());
#endif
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
