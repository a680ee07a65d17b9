#pragma once

#include "model/Hook.h"

// The librarian's "OS Updater" reaches the firmware updater, which sits
// above this folder, through a hook that start-up connects.
namespace RUD_FileL_Module {

// Shows the updater's chooser modally; unset, nothing happens.
inline Hook<void()> OSUPDATER { "RUD_FileL_Module::OSUPDATER", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace RUD_FileL_Module
