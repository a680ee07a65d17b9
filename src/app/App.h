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

// Builds the shared state, in its fixed order, before the main window
// exists. Every step runs under its own guard: a step that fails writes one
// line naming it to standard error, and the later steps still run.
void Event_Open(StartupSteps& steps);

// The second half of start-up; called by Event_Open only.
void StartMeUp(StartupSteps& steps);

// The application is asked to quit: the quit sequence's answer, true
// cancelling the quit.
bool Event_CancelClose();

// "Edit" > "Voice": shows the main window, creating it when needed.
bool _VoiceMenu_Action();

} // namespace App
