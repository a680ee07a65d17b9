#include "platform/SettingsFiles.h"

#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <map>

namespace SettingsFiles {

namespace {

// The reason each held-back file is left alone, by name.
std::map<QString, QString>& heldBackFiles()
{
    static std::map<QString, QString> files;
    return files;
}

// 1-based number of the first line longer than kLongestLine; 0 when none.
// A CR, an LF or both end a line.
qsizetype firstOverlongLine(const QByteArray& content)
{
    qsizetype line = 1;
    qsizetype length = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char c = content[i];
        if (c == '\r' || c == '\n') {
            if (c == '\n' && i > 0 && content[i - 1] == '\r')
                continue;
            ++line;
            length = 0;
        } else if (++length > kLongestLine) {
            return line;
        }
    }
    return 0;
}

} // namespace

std::optional<QByteArray> read(const QString& name)
{
    heldBackFiles().erase(name);
    const QString path = PreferencesFolder::filePath(name);
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile()) {
        heldBackFiles()[name] = QStringLiteral("It could not be read when the editor started (it is not a file), so "
                                               "it was left as it is.");
        return std::nullopt;
    }
    // Judged by its size before it is read: junk is only ever copied aside,
    // never split into lines or taken into the values.
    if (info.size() > kLargestFile) {
        reportDamaged(name, QStringLiteral("it is larger than %1 KB").arg(kLargestFile / 1024));
        return std::nullopt;
    }
    QFile file(path);
    std::optional<QByteArray> content;
    if (file.open(QIODevice::ReadOnly)) {
        content = file.readAll();
        if (file.error() != QFileDevice::NoError)
            content.reset();
    }
    if (!content) {
        heldBackFiles()[name] = QStringLiteral("It could not be read when the editor started (%1), so it was left "
                                               "as it is.")
                                    .arg(file.errorString());
        return std::nullopt;
    }
    if (const qsizetype line = firstOverlongLine(*content)) {
        reportDamaged(name, QStringLiteral("line %1 is longer than any setting").arg(line));
        return std::nullopt;
    }
    return content;
}

void reportDamaged(const QString& name, const QString& problem)
{
    const FileWriteResult keptAside = PreferencesFolder::keepAsideAsBad(name);
    if (keptAside) {
        prompts().message(QStringLiteral("The settings file \"%1\" is damaged: %2. It was kept as \"%1%3\", and the "
                                         "settings it could not give keep their defaults.")
                              .arg(name, problem, QLatin1String(WholeFile::kBadSuffix)));
        return;
    }
    heldBackFiles()[name] = QStringLiteral("It was damaged and could not be kept aside, so it was left as it is.");
    prompts().message(QStringLiteral("The settings file \"%1\" is damaged: %2. It could not be kept aside (%3), so it "
                                     "will not be replaced when the editor quits; the settings it could not give keep "
                                     "their defaults.")
                          .arg(name, problem, keptAside.error));
}

QString noNumberOn(std::size_t line)
{
    return QStringLiteral("line %1 holds no number").arg(line + 1);
}

std::optional<QString> heldBack(const QString& name)
{
    const auto found = heldBackFiles().find(name);
    if (found == heldBackFiles().end())
        return std::nullopt;
    return found->second;
}

FileWriteResult save(const QString& name, const QByteArray& content)
{
    if (const std::optional<QString> reason = heldBack(name))
        return FileWriteResult::failure(*reason);
    return PreferencesFolder::save(name, content);
}

} // namespace SettingsFiles
