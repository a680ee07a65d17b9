#include "app/shared/Preferences_Module.h"

#include "app/shared/MainWindowPlacement.h"
#include "app/shared/PreferencesFile.h"
#include "platform/PreferencesFolder.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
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
    const QString path = PreferencesFolder::filePath(PREF_File_Name());
    if (!read)
        return PreferencesFolder::save(PREF_File_Name(), PreferencesFile::compose());
    if (!QFileInfo::exists(path))
        return FileWriteResult::success();
    const std::optional<QByteArray> content = WholeFile::tryRead(path);
    if (!content)
        throw std::runtime_error("the preferences file \"" + path.toStdString() + "\" cannot be read");
    PreferencesFile::apply(*content);
    return FileWriteResult::success();
}

void set_EditXposition(QWidget& mainWindow)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect usable = screen->availableGeometry();
    const MainWindowPlacement placement
        = MainWindowPlacement::forScreen(usable.width(), usable.height(), ED_WIN_W, ED_WIN_H);
    // The offsets count from the screen's top-left corner, as the saved
    // rectangle does.
    QRect rectangle = mainWindow.geometry();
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
