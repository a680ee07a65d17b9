#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace TestEnvironment {

namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu";

std::string screenConfigPath()
{
    // One file per process: tests run in parallel and must never read a file
    // another process is writing.
    const std::string path
        = QDir::tempPath().toStdString() + "/as1-offscreen-screen-" + std::to_string(getpid()) + ".json";
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString json = QString(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                                     R"("logicalDpiX":96,"logicalDpiY":96,"dpr":1}]})")
                                 .arg(kScreenWidth)
                                 .arg(kScreenHeight);
        file.write(json.toUtf8());
    }
    return path;
}
} // namespace

void prepareBeforeApplication()
{
    const std::string platform = "offscreen:configfile=" + screenConfigPath();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    setenv("QT_QPA_FONTDIR", kFontDir, 0);
    setenv("QT_SCALE_FACTOR", "1", 1);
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
    QStandardPaths::setTestModeEnabled(true);
    for (const QString& name : QDir(kFontDir).entryList({ "*.ttf" }))
        QFontDatabase::addApplicationFont(QString(kFontDir) + "/" + name);
    QFont font(kFontFamily);
    font.setPixelSize(kFontPixelSize);
    app.setFont(font);
}

} // namespace TestEnvironment
