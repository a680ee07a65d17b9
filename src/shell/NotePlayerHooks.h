#pragma once

#include "model/Hook.h"

#include <string>

// The way from the windows that pass typed keys on to the computer-keyboard
// note player, which start-up connects. Until then no key plays a note and
// every key is reported as not handled.
namespace NotePlayerHooks {

// The typed key as text; true when the player acted on it.
inline Hook<bool(const std::string& key)> playNoteOn { "NotePlayerHooks::playNoteOn", Hooks::setAtStartUp,
    Hooks::doNothing };

} // namespace NotePlayerHooks
