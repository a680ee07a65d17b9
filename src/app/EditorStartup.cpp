#include "app/EditorStartup.h"

#include <QMainWindow>

namespace EditorStartup {

std::unique_ptr<QMainWindow> startEditor()
{
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(kApplicationName);
    window->resize(1112, 720);
    window->show();
    return window;
}

} // namespace EditorStartup
