#pragma once

class StartupSteps;

// The application object's own operations: start-up, the quit request and
// the default menu bar's one command.
namespace App {

// Drawing style of the drawn command buttons.
inline constexpr int kButtonStyle = 203;
// The note velocity and the computer keyboard's note offset at start.
inline constexpr int kStartVelocity = 100;
inline constexpr int kStartOctave = 60;

// The two stages of the start-up sequence in the start-up table
// (EditorStartup::wiring): the open event's steps and the second half's.
inline constexpr const char* kOpenEventStage = "open event";
inline constexpr const char* kStartMeUpStage = "start me up";

// Builds the shared state before the main window exists: the rows of both
// stages, in the table's order, without the folders' wiring. Every step runs
// under its own guard: a step that fails writes one line naming it to
// standard error, and the later steps still run.
void Event_Open(StartupSteps& steps);

// The rows of the second half of start-up alone.
void StartMeUp(StartupSteps& steps);

// The application is asked to quit: the quit sequence's answer, true
// cancelling the quit.
bool Event_CancelClose();

// "Edit" > "Voice": shows the main window, creating it when needed.
bool _VoiceMenu_Action();

} // namespace App
