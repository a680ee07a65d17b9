/*
 * Reads a file whole through Qt and tells three outcomes apart: a missing file gives empty bytes
 * and no error, an unreadable one gives no bytes plus Qt's error text, and a readable one gives
 * its content. It also reports a regular file's size without opening it.
 */
#include "sysex/WholeFileRead.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace WholeFileRead {

Outcome read(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    // A missing path is not an error here; it reads as empty content.
    if (!info.exists()) {
        return { std::string(), {} };
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return { std::nullopt, file.errorString().toStdString() };
    }
    const QByteArray content = file.readAll();
    // Checking the error after readAll keeps a read that failed part-way from being returned as
    // the whole file.
    if (file.error() != QFileDevice::NoError) {
        return { std::nullopt, file.errorString().toStdString() };
    }
    return { std::string(content.constData(), static_cast<std::size_t>(content.size())), {} };
}

std::optional<std::int64_t> regularFileSize(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    // Directories, other non-regular paths and missing paths all give no size.
    if (!info.isFile()) {
        return std::nullopt;
    }
    return info.size();
}

} // namespace WholeFileRead
