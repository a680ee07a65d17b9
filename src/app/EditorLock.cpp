/*
 * Takes a lock file in the preferences folder and tells claim's callers whether this editor may go
 * on.
 */
#include "app/EditorLock.h"

#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "platform/core/ErrorReport.h"

#include <QLockFile>

namespace {

constexpr const char* kNotTaken = "the lock against a second editor was not taken";

} // namespace

EditorLock::EditorLock() = default;

EditorLock::~EditorLock() = default;

bool EditorLock::claim()
{
    // Claiming again while the lock is held changes nothing.
    if (lock_ && lock_->isLocked())
        return true;
    // Without a folder no lock can exist; the failure is reported and the editor still runs.
    if (const FileWriteResult folder = PreferencesFolder::ensureExists(); !folder) {
        ErrorReport::failed(kNotTaken, folder.error.toStdString());
        return true;
    }
    const QString path = PreferencesFolder::filePath(QLatin1String(kFileName));
    lock_ = std::make_unique<QLockFile>(path);
    // An editor holds its lock for hours: only an editor that is gone leaves
    // a stale one, however old the file.
    lock_->setStaleLockTime(0);
    // A zero timeout tries once without waiting for the holder.
    if (lock_->tryLock(0))
        return true;
    // LockFailedError means another live editor holds the file, so the user is told and claim
    // returns false.
    if (lock_->error() == QLockFile::LockFailedError) {
        prompts().message(QString::fromLatin1(kAlreadyRunning));
        return false;
    }
    // Any other error, such as denied permission, is reported with the path and does not stop the
    // editor.
    const QString why = lock_->error() == QLockFile::PermissionError ? QStringLiteral("\"%1\" cannot be created")
                                                                     : QStringLiteral("\"%1\" could not be locked");
    ErrorReport::failed(kNotTaken, why.arg(path).toStdString());
    return true;
}
