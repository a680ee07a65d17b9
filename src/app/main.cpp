#include "app/EditorStartup.h"
#include "editor/EditXWindow.h"
#include "platform/HandlerGuard.h"

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    EditorStartup::startEditor();
    const int result = GuardedApplication::exec();
    // Windows go before the application object does.
    EditXWindow::discard();
    return result;
}
