#pragma once

#include "app/StartupWiring.h"

#include <vector>

class EditXWindow;
class StartupSteps;

// Program entry once the application object exists: the document file
// types, the version and default menu bar, the application-wide watchers,
// the start-up sequence, then the main window, and MIDI once the main window
// is painted.
namespace EditorStartup {

inline constexpr const char* kApplicationName = "Vovaze AS-1 Editor";
inline constexpr const char* kVersion = "2.5.0";

// Starts the editor with the real start-up steps and returns the shown main
// window; MIDI starts in the event loop, once the window is first painted.
// main() and the start-up benchmark call it.
EditXWindow& startEditor();

// The same with other start-up steps, for tests. The steps must outlive the
// main window, or last until MIDI has started.
EditXWindow& startEditor(StartupSteps& steps);

// True from start-up until MIDI's start has run: the MIDI settings are not
// read yet, so a quit before then must not write them.
bool midiStartWaiting();

// What startEditor runs: each folder's wiring and each step of the start-up
// sequence (the rows of App's two stages), with the steps each must come
// after.
std::vector<StartupWiring::Step> wiring(StartupSteps& steps);

} // namespace EditorStartup
