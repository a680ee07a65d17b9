#pragma once

#include "platform/Prompts.h"

// The notice shown when the user leaves the global settings page: changes
// made there take effect on the instrument once it enters and leaves its
// global mode. Its check box keeps it away for the rest of the run.
namespace GlbWarning {

inline constexpr const char* kTitle = "Global Settings";
inline constexpr const char* kText
    = "Please use GLOBAL button  on the unit to apply the changes by entering and exiting the Global mode.\n";
inline constexpr const char* kCheckBox = "Don't show this again ";

// The notice as the prompts service shows it.
CheckBoxNotice notice();

// Shows the notice modally unless the user turned it off in this run; a
// tick, even one cleared again, turns it off (Declaration_Module::GlbNoShow).
void ShowModal();

} // namespace GlbWarning
