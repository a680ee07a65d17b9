/*
 * Reads a file whole through Qt into a std::string and keeps Qt's error text when it cannot. It
 * can first refuse a file by its kind and size without opening it. The sized read runs refusal
 * first and then the plain read.
 */
#include "platform/WholeFileRead.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace WholeFileRead {

Outcome read(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists()) {
        // A missing file gives empty content with no error, not a failure.
        return { std::string(), {} };
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return { std::nullopt, file.errorString().toStdString() };
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return { std::nullopt, file.errorString().toStdString() };
    }
    return { std::string(content.constData(), static_cast<std::size_t>(content.size())), {} };
}

std::string refusal(const std::string& path, std::int64_t largest)
{
    const QFileInfo info(QString::fromStdString(path));
    // A missing file reads as empty; a folder fails to open and is reported
    // as unreadable.
    if (!info.exists() || info.isDir()) {
        return {};
    }
    if (!info.isFile()) {
        return "it is not a regular file";
    }
    // Example: with largest 1000, a 1500-byte file gives "it is 1500 bytes, more than the 1000
    // bytes a file of this kind can hold".
    if (info.size() > largest) {
        return "it is " + std::to_string(info.size()) + " bytes, more than the " + std::to_string(largest)
            + " bytes a file of this kind can hold";
    }
    return {};
}

Outcome read(const std::string& path, std::int64_t largest)
{
    std::string refused = refusal(path, largest);
    if (!refused.empty()) {
        // Setting refused to true marks that the file was never opened.
        return { std::nullopt, std::move(refused), true };
    }
    return read(path);
}

std::optional<std::int64_t> regularFileSize(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.isFile()) {
        return std::nullopt;
    }
    return info.size();
}

} // namespace WholeFileRead
