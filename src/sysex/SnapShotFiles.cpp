/*
 * Saves the snapshot list to a library file and appends a library file's programs to it.
 * RUD_FileL_Module builds and parses the data, and FileHooks runs the dialogs. Data shorter than
 * the layout's shortest saved data is refused with a message before any dialog. Loaded content
 * below the shortest loaded size is dropped without a message.
 */
#include "sysex/SnapShotFiles.h"

#include "platform/Prompts.h"
#include "sysex/FileHooks.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/ReentryGuard.h"
#include "sysex/formats/SnapshotFileLayout.h"

namespace File_Manager {

bool Save_Snap_Shots(const std::string& suggestedName)
{
    ReentryGuard guard(ReentryGuard::Operation::SnapshotSave);
    // While another snapshot save holds the guard, this call returns false at once and does
    // nothing.
    if (!guard) {
        return false;
    }
    const std::string data = RUD_FileL_Module::Save_Snap_File_Data();
    if (data.size() < SnapshotFileLayout::kShortestSavedData) {
        prompts().message(QString::fromLatin1(kNothingToSave));
        return false;
    }
    return FileHooks::saveLibraryFileAs(
        [&data](const ByteSink& sink) { return sink(data); }, kSaveSnapShotsTitle, suggestedName);
}

bool Load_Snap_Shots()
{
    const std::string content = FileHooks::loadLibraryFileAs(kLoadSnapShotsTitle);
    if (content.size() < SnapshotFileLayout::kShortestLoadedFile) {
        return false;
    }
    return RUD_FileL_Module::Load_Snap_File(content);
}

} // namespace File_Manager
