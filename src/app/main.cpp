#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"
#include "editor/EditorPrompts.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    // The shared three-button question in the editor's own dialog.
    EditorPrompts editorPrompts;
    installPrompts(&editorPrompts);
    EditorStartup::startEditor();
    const int result = GuardedApplication::exec();
    // Windows go before the application object does.
    EditXWindow::discard();
    installPrompts(nullptr);
    return result;
}
