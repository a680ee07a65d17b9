#include "platform/SettingsFiles.h"

#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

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

// Keeps the damaged file aside and tells the user once what was wrong and
// what was read of it (`outcome`, a sentence part).
void keepDamaged(const QString& name, const QString& problem, const QString& outcome)
{
    const FileWriteResult keptAside = PreferencesFolder::keepAsideAsBad(name);
    if (keptAside) {
        prompts().message(QStringLiteral("The settings file \"%1\" is damaged: %2. It was kept as %3; %4.")
                              .arg(name, problem, PreferencesFolder::keptAsidePlace(name), outcome));
        return;
    }
    heldBackFiles()[name] = QStringLiteral("It was damaged and could not be kept aside, so it was left as it is.");
    prompts().message(QStringLiteral("The settings file \"%1\" is damaged: %2. It could not be kept aside (%3), so it "
                                     "will not be replaced when the editor quits; %4.")
                          .arg(name, problem, keptAside.error, outcome));
}

// A file refused whole: nothing of it reaches the values.
void refuse(const QString& name, const QString& problem)
{
    keepDamaged(name, problem, QStringLiteral("none of its settings were read, so they keep their defaults"));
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
    // Judged by its size before it is read: junk is only ever moved aside,
    // never split into lines or taken into the values.
    if (info.size() > kLargestFile) {
        refuse(name, QStringLiteral("it is larger than %1 KB").arg(kLargestFile / 1024));
        return std::nullopt;
    }
    QString reason;
    std::optional<QByteArray> content = WholeFile::tryRead(path, &reason);
    if (!content) {
        heldBackFiles()[name] = QStringLiteral("It could not be read when the editor started (%1), so it was left "
                                               "as it is.")
                                    .arg(reason);
        return std::nullopt;
    }
    if (const qsizetype line = firstOverlongLine(*content)) {
        refuse(name, QStringLiteral("line %1 is longer than any setting").arg(line));
        return std::nullopt;
    }
    return content;
}

void reportDamaged(const QString& name, const QString& problem)
{
    // The callers go on to read the file as it is, and a line that holds no
    // number reads as 0.
    keepDamaged(name, problem, QStringLiteral("its settings were read, and a line that holds no number was read as 0"));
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
