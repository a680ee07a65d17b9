#pragma once

#include "platform/FileWriteResult.h"

#include <QString>
#include <cstdint>

// The preferences file, with the main window's place on the screen as saved
// (MainWindowOnScreen.h puts the window there).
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

} // namespace Preferences_Module
