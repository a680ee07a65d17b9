#include "app/EditorStartup.h"
#include "platform/HandlerGuard.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    GuardedApplication::setApplicationName(EditorStartup::kApplicationName);
    auto window = EditorStartup::startEditor();
    return app.exec();
}
