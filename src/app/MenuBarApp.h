#pragma once

class QMenuBar;

namespace App {

inline constexpr const char* kEditMenuName = "EditMenu";
inline constexpr const char* kVoiceMenuName = "VoiceMenu";

// The application's default menu bar: "Edit" with the one item "Voice".
// It has no parent window, so it shows where the platform has an
// application menu bar and the frontmost window has none of its own; made on
// first use and kept for the run.
QMenuBar& MenuBarApp();

} // namespace App
