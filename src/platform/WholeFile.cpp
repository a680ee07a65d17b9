#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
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

// A regular file read at offsets, straight into the reader's buffer.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const QString& path)
        : file_(path)
    {
    }

    bool open()
    {
        // Unbuffered: every piece goes from the system straight into the
        // reader's buffer, not through a copy in between.
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        size_ = static_cast<std::uint64_t>(std::max<qint64>(file_.size(), 0));
        return true;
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

std::unique_ptr<ByteSource> openSource(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::make_unique<TextSource>(std::string_view());
    auto source = std::make_unique<FileSource>(path);
    if (!info.isFile() || !source->open())
        return nullptr;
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
