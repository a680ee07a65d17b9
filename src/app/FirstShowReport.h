#pragma once

// For the cold-start benchmark: with the variable below set, the editor writes
// one line to standard output as soon as its main window has first been put on
// screen and painted, giving its own processor time and page faults since the
// process began, and ends there without saving anything. Without the variable
// nothing is installed.
namespace FirstShowReport {

inline constexpr const char* kVariable = "AS1_REPORT_FIRST_SHOW";
// What the line starts with; the figures follow as "cpu_s=... faults=...".
inline constexpr const char* kLineStart = "as1-first-show";

// Installs the watch when the variable is set; answers whether it did.
bool installIfAsked();

} // namespace FirstShowReport
