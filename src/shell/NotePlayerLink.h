#pragma once

#include "model/Hook.h"

#include <string>

// The way from the windows that pass typed keys on to the computer-keyboard
// note player, which start-up connects. Until then no key plays a note and
// every key is reported as not handled.
namespace NotePlayerLink {

// The typed key as text; true when the player acted on it.
inline Hook<bool(const std::string& key)> playNoteOn { "NotePlayerLink::playNoteOn", Hooks::setAtStartUp,
    Hooks::doNothing };

// Passes the key on; false without a player.
inline bool play(const std::string& key)
{
    return playNoteOn(key);
}

} // namespace NotePlayerLink
