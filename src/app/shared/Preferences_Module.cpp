/*
 * Reads and writes the preferences file through SettingsFiles and places the main window on
 * screen. Reading reports a damaged line first and then applies the content, and it raises when a
 * file could not be read and is held back. set_EditXposition takes a width, and optionally a left,
 * top and height, from MainWindowPlacement, using the saved size and the primary screen's usable
 * area.
 */
#include "app/shared/Preferences_Module.h"

#include "app/shared/MainWindowPlacement.h"
#include "app/shared/PreferencesFile.h"
#include "platform/PreferencesFolder.h"
#include "platform/SettingsFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Preferences_Module {

namespace {

int toPixels(std::int64_t value)
{
    // The saved values are 64-bit; anything outside int's range is clamped to int's limits, so the
    // cast never wraps.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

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
    // No content means one of two things: a missing file, which changes nothing, or a file held
    // back after a failed read, which raises.
    if (!content) {
        if (SettingsFiles::heldBack(name)) {
            const QString path = PreferencesFolder::filePath(name);
            throw std::runtime_error("the preferences file \"" + path.toStdString() + "\" cannot be read");
        }
        return FileWriteResult::success();
    }
    // The damage report comes first, and apply still receives the whole content afterwards.
    if (const std::optional<std::size_t> line = PreferencesFile::unreadableLine(*content))
        SettingsFiles::reportDamaged(name, SettingsFiles::noNumberOn(*line));
    PreferencesFile::apply(*content);
    return FileWriteResult::success();
}

void set_EditXposition(QWidget& mainWindow)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its current geometry.
    if (!screen)
        return;
    const QRect usable = screen->availableGeometry();
    const MainWindowPlacement placement
        = MainWindowPlacement::forScreen(usable.width(), usable.height(), ED_WIN_W, ED_WIN_H);
    // The offsets count from the screen's top-left corner, as the saved
    // rectangle does.
    QRect rectangle = mainWindow.geometry();
    // The width is always set. Left, height and top change only when the placement supplies them;
    // otherwise the window's current values stay.
    rectangle.setWidth(toPixels(placement.width));
    if (placement.left)
        rectangle.moveLeft(toPixels(*placement.left));
    if (placement.height)
        rectangle.setHeight(toPixels(*placement.height));
    if (placement.top)
        rectangle.moveTop(toPixels(*placement.top));
    mainWindow.setGeometry(rectangle);
}

} // namespace Preferences_Module
