#pragma once

#include <memory>

class QMainWindow;

namespace EditorStartup {

inline constexpr const char* kApplicationName = "Vovaze AS-1 Editor";

// Builds the shared state and the main window, and shows the window.
// The window lives until quit; the caller owns it.
std::unique_ptr<QMainWindow> startEditor();

} // namespace EditorStartup
