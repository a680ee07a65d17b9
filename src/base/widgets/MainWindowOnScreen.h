#pragma once

class QWidget;

// The screen side of the preferences module, apart from the preferences file
// it reads the saved size from, so that reading and writing that file needs
// no screen.
namespace Preferences_Module {

// Gives the main window its width, and where a saved size applies its
// height and position, from ED_WIN_W, ED_WIN_H and the usable area of the
// first screen. The main window calls it once while it opens.
void set_EditXposition(QWidget& mainWindow);

} // namespace Preferences_Module
