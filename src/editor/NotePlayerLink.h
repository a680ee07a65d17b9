#pragma once

#include <functional>
#include <string>

// The way from the windows that pass typed keys on to the computer-keyboard
// note player. The hook is optional: the player installs itself when it
// exists; until then no key plays a note and every key is reported as not
// handled.
namespace NotePlayerLink {

// The typed key as text; true when the player acted on it.
inline std::function<bool(const std::string& key)> playNoteOn;

// Passes the key on; false without a player.
inline bool play(const std::string& key)
{
    return playNoteOn ? playNoteOn(key) : false;
}

} // namespace NotePlayerLink
