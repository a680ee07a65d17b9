#pragma once

#include "platform/FileWriteResult.h"

#include <QString>
#include <cstdint>

class QWidget;

// The preferences file and the main window's place on the screen.
namespace Preferences_Module {

// The main window's left, top, width and height in screen pixels, as read
// from the preferences file or taken at quit; 0 on a first run.
inline std::int64_t ED_WIN_L = 0;
inline std::int64_t ED_WIN_T = 0;
inline std::int64_t ED_WIN_W = 0;
inline std::int64_t ED_WIN_H = 0;

// "di1asrf.ini".
QString PREF_File_Name();

// true reads the preferences file into the values; a missing file changes
// nothing, a damaged one is kept aside and reported, and a file that exists
// but cannot be read raises, as a failed step of start-up, and is not written
// over later. false writes the values into the file, atomically, and returns
// how that went.
FileWriteResult ReadWrite_PREF(bool read);

// Gives the main window its width, and where a saved size applies its
// height and position, from ED_WIN_W, ED_WIN_H and the usable area of the
// first screen. The main window calls it once while it opens.
void set_EditXposition(QWidget& mainWindow);

} // namespace Preferences_Module
