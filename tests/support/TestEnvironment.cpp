#include "TestEnvironment.h"

#include "platform/widgets/PixelFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace TestEnvironment {

namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu";
// The files of fonts-dejavu-core, which the scripts install; a machine with
// more of the family (fonts-dejavu-extra) must not draw with them.
const char* const kFontFiles[] = { "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
    "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf" };

// Settings of the user's desktop and Qt's own that change sizes, fonts,
// style or palette. The desktop's name makes Qt take its font rendering
// from the desktop instead of the font configuration.
const char* const kMachineSettings[]
    = { "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_STYLE_OVERRIDE",
          "QT_QPA_PLATFORMTHEME", "QT_QUICK_CONTROLS_STYLE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
          "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT" };

// The screen file of this process, read when the application object is made.
std::string& screenConfig()
{
    static std::string path;
    return path;
}

std::string screenConfigPath(int width, int height)
{
    // One file per process: tests run in parallel and must never read a file
    // another process is writing.
    const std::string path
        = QDir::tempPath().toStdString() + "/as1-offscreen-screen-" + std::to_string(getpid()) + ".json";
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString json = QString(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                     R"("logicalDpiX":96,"logicalDpiY":96,"dpr":1}]})")
                                 .arg(width)
                                 .arg(height);
        file.write(json.toUtf8());
    }
    return path;
}
} // namespace

void prepareBeforeApplication(int screenWidth, int screenHeight)
{
    screenConfig() = screenConfigPath(screenWidth, screenHeight);
    const std::string platform = "offscreen:configfile=" + screenConfig();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    for (const char* name : kMachineSettings)
        unsetenv(name);
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("FONTCONFIG_FILE", AS1_TEST_FONT_CONFIG, 1);
    // Read only where Qt draws without the font configuration.
    setenv("QT_QPA_FONTDIR", kFontDir, 1);
    // Qt warns on every run without a runtime folder; give it a private one.
    if (!getenv("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = (QDir::tempPath() + "/as1-test-runtime").toLocal8Bit();
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(
            QString::fromLocal8Bit(runtime), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    }
}

void prepareApplication(QApplication& app)
{
    // The platform has read its screen; a file per test process would pile up.
    if (!screenConfig().empty())
        QFile::remove(QString::fromStdString(screenConfig()));
    QStandardPaths::setTestModeEnabled(true);
    if (QStyle* style = QStyleFactory::create(QLatin1String(kStyle))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    } else {
        std::fprintf(stderr, "test environment: no %s style; pictures will differ\n", kStyle);
    }
    for (const char* name : kFontFiles) {
        const QString file = QDir(QLatin1String(kFontDir)).filePath(QLatin1String(name));
        if (QFontDatabase::addApplicationFont(file) < 0)
            std::fprintf(stderr, "test environment: font %s missing; text will differ\n", qPrintable(file));
    }
    // A text cursor that blinks would be in a picture or not by the time it
    // is taken.
    QApplication::setCursorFlashTime(0);
    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    app.setFont(font);
    PixelFont::setSystemFamily(QLatin1String(kFontFamily));
}

} // namespace TestEnvironment
