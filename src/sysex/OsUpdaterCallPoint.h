#pragma once

#include <functional>

// The librarian's "OS Updater" reaches the firmware updater, which sits
// above this folder, through a hook that start-up sets.
namespace RUD_FileL_Module {

// Shows the updater's chooser modally; unset, nothing happens.
inline std::function<void()> osUpdaterShow;

// Shows the chooser and returns when it has closed.
void OSUPDATER();

} // namespace RUD_FileL_Module
