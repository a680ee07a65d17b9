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
    if (lock_ && lock_->isLocked())
        return true;
    if (const FileWriteResult folder = PreferencesFolder::ensureExists(); !folder) {
        ErrorReport::failed(kNotTaken, folder.error.toStdString());
        return true;
    }
    const QString path = PreferencesFolder::filePath(QLatin1String(kFileName));
    lock_ = std::make_unique<QLockFile>(path);
    // An editor holds its lock for hours: only an editor that is gone leaves
    // a stale one, however old the file.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        prompts().message(QString::fromLatin1(kAlreadyRunning));
        return false;
    case QLockFile::PermissionError:
        ErrorReport::failed(kNotTaken, "\"" + path.toStdString() + "\" cannot be created");
        return true;
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    ErrorReport::failed(kNotTaken, "\"" + path.toStdString() + "\" could not be locked");
    return true;
}
