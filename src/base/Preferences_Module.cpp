/*
 * Reads the preferences file at start-up and writes it back through the settings-file store;
 * PreferencesFile gives the text layout.
 */
#include "base/Preferences_Module.h"

#include "base/PreferencesFile.h"
#include "platform/PreferencesFolder.h"
#include "platform/SettingsFiles.h"

#include <optional>
#include <stdexcept>

namespace Preferences_Module {

QString PREF_File_Name()
{
    return QString::fromLatin1(PreferencesFile::kFileName);
}

FileWriteResult ReadWrite_PREF(bool read)
{
    const QString name = PREF_File_Name();
    if (!read)
        return SettingsFiles::save(name, PreferencesFile::compose());
    const std::optional<QByteArray> content = SettingsFiles::read(name);
    if (!content) {
        // A held-back file exists but gave no content, so start-up is stopped instead of carrying
        // on with defaults.
        if (SettingsFiles::heldBack(name)) {
            const QString path = PreferencesFolder::filePath(name);
            throw std::runtime_error("the preferences file \"" + path.toStdString() + "\" cannot be read");
        }
        return FileWriteResult::success();
    }
    // A damaged file is reported but still applied, and its bad number lines read as 0.
    if (const std::optional<std::size_t> line = PreferencesFile::unreadableLine(*content))
        SettingsFiles::reportDamaged(name, SettingsFiles::noNumberOn(*line));
    PreferencesFile::apply(*content);
    return FileWriteResult::success();
}

} // namespace Preferences_Module
