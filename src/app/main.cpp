#include "app/EditorLock.h"
#include "app/EditorStartup.h"
#include "app/FirstShowReport.h"
#include "editor/EditXWindow.h"
#include "editor/EditorPrompts.h"
#include "platform/Prompts.h"
#include "platform/widgets/GuardedApplication.h"

#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    // The shared three-button question in the editor's own dialog.
    EditorPrompts editorPrompts;
    installPrompts(&editorPrompts);
    // Before anything is read, opened or shown: a second editor says so,
    // under the editor's name, and ends.
    QGuiApplication::setApplicationDisplayName(QLatin1String(EditorStartup::kApplicationName));
    EditorLock lock;
    if (!lock.claim()) {
        installPrompts(nullptr);
        return EXIT_FAILURE;
    }
    FirstShowReport::installIfAsked();
    EditorStartup::startEditor();
    const int result = GuardedApplication::exec();
    // Windows go before the application object does.
    EditXWindow::discard();
    installPrompts(nullptr);
    return result;
}
