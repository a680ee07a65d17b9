/*
 * Whole-file access to the preferences folder, plus a per-name record of files that must not be
 * written. Preference_Record_Load clears that record for the name and reads at most the layout's
 * largest size. It holds the file back when it cannot be read, and hands a file of unknown size to
 * keepDamaged. Preference_File_Save_Bin refuses a held-back name and returns the stored reason, so
 * a file that went wrong at load is not replaced by a later save.
 */
#include "base/App_PreferenceFiles.h"

#include "platform/Folder_Module.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <map>

namespace App {

namespace {

// The reason each held-back file is left alone, by name.
std::map<QString, QString>& heldBackFiles()
{
    // Created on first use and shared by every call for the rest of the run; an entry stays until
    // that name is loaded again.
    static std::map<QString, QString> files;
    return files;
}

// What was read of a damaged file of `size` bytes, as a sentence.
QString whatWasRead(const RecordFileLayout& layout, qint64 size)
{
    // Below shortestRead nothing was read, and below the smallest whole size only a part was.
    // Otherwise the message names the largest whole size not above the file's size: with sizes
    // {100, 200}, a 250-byte file gives "first 200 bytes".
    if (size < layout.shortestRead)
        return layout.nothingRead;
    if (size < layout.wholeSizes.front())
        return layout.partRead;
    const auto used = std::find_if(
        layout.wholeSizes.rbegin(), layout.wholeSizes.rend(), [size](qint64 whole) { return whole <= size; });
    return QStringLiteral("Its first %1 bytes were read; the rest of it was not used.").arg(*used);
}

void keepDamaged(const QString& name, const RecordFileLayout& layout, qint64 size)
{
    const QString problem = QStringLiteral("The %1 \"%2\" is damaged: it holds %3 bytes, where the editor writes %4.")
                                .arg(layout.what, name)
                                .arg(size)
                                .arg(layout.wholeSizes.front());
    // A name is held back only when keeping the file aside fails; a file that was moved aside may
    // be written afresh.
    const FileWriteResult kept = PreferencesFolder::keepAsideAsBad(name);
    if (kept) {
        prompts().message(QStringLiteral("%1 It was kept as %2. %3")
                              .arg(problem, PreferencesFolder::keptAsidePlace(name), whatWasRead(layout, size)));
        return;
    }
    heldBackFiles()[name] = QStringLiteral("It was damaged and could not be kept aside, so it was left as it is.");
    prompts().message(
        QStringLiteral("%1 It could not be kept aside (%2), so it will not be replaced when the editor quits. %3")
            .arg(problem, kept.error, whatWasRead(layout, size)));
}

} // namespace

QString path_Preferences()
{
    try {
        return Folder_Module::PREFER_FOLDER();
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<QByteArray> Preference_File_Load_Bin(const QString& name)
{
    const QString folder = path_Preferences();
    if (folder.size() < kShortestUsableFolderPath)
        return QByteArray();
    return WholeFile::tryRead(folder + name);
}

std::optional<QByteArray> Preference_Record_Load(const QString& name, const RecordFileLayout& layout)
{
    // Each load starts with no hold on the name, so a file that reads well now may be written
    // again.
    heldBackFiles().erase(name);
    const QString folder = path_Preferences();
    // An empty layout gives no sizes to read or judge by, so the file is treated as missing.
    if (folder.size() < kShortestUsableFolderPath || layout.wholeSizes.empty())
        return QByteArray();
    const QString path = folder + name;
    if (!QFileInfo::exists(path))
        return QByteArray();
    // A huge file is judged by its size: only what the layout reads is read
    // of it.
    QString reason;
    // The read is capped at the largest whole size.
    const std::optional<QByteArray> head = WholeFile::tryReadFirst(path, layout.wholeSizes.back(), &reason);
    if (!head) {
        heldBackFiles()[name]
            = QStringLiteral("It could not be read when the editor started (%1), so it was left as it is.").arg(reason);
        return std::nullopt;
    }
    // The size comes from the file itself, not from head, which stops at the cap.
    const qint64 size = QFileInfo(path).size();
    // An empty file is a save that never began, as good as a missing one.
    if (size > 0 && std::find(layout.wholeSizes.begin(), layout.wholeSizes.end(), size) == layout.wholeSizes.end())
        keepDamaged(name, layout, size);
    // A damaged file still returns what was read, so the caller uses that much of it.
    return head;
}

std::optional<QString> Preference_File_HeldBack(const QString& name)
{
    const auto found = heldBackFiles().find(name);
    if (found == heldBackFiles().end())
        return std::nullopt;
    return found->second;
}

FileWriteResult Preference_File_Save_Bin(const QString& name, const QByteArray& content)
{
    // The hold is checked before the folder, so a held-back file reports its own reason.
    if (const std::optional<QString> reason = Preference_File_HeldBack(name))
        return FileWriteResult::failure(*reason);
    const QString folder = path_Preferences();
    if (folder.size() < kShortestUsableFolderPath)
        return FileWriteResult::failure(QStringLiteral("The editor's preferences folder is unknown."));
    return PreferencesFolder::save(name, content);
}

} // namespace App
