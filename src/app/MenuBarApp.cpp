#include "app/MenuBarApp.h"

#include "app/App.h"
#include "platform/HandlerGuard.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace App {

namespace {
// Kept reachable for the whole run: the platform may show it at any time.
QMenuBar* menuBar = nullptr;
} // namespace

QMenuBar& MenuBarApp()
{
    if (!menuBar) {
        menuBar = new QMenuBar(nullptr);
        QMenu* edit = menuBar->addMenu(QStringLiteral("Edit"));
        edit->setObjectName(QLatin1String(kEditMenuName));
        QAction* voice = edit->addAction(QStringLiteral("Voice"));
        voice->setObjectName(QLatin1String(kVoiceMenuName));
        QObject::connect(voice, &QAction::triggered, [] { HandlerGuard::run("Voice menu", _VoiceMenu_Action); });
    }
    return *menuBar;
}

} // namespace App
