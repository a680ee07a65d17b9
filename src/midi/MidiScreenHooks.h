#pragma once

#include "model/Hook.h"

#include <QString>

// What the MIDI transport shows on, or asks of, the screen side above it:
// the MIDI Setup window and the key tracker, which the MIDI windows connect
// at start-up. Unset (a transport without windows, as in a headless tool)
// nothing is shown, no window blinks and no key reads as held.
namespace MidiScreenHooks {

// Makes the MIDI Setup window, hidden, at MIDI start, so that its status line
// and the global channel follow the synthesizer from the start.
inline Hook<void()> createSetupWindow { "MidiScreenHooks::createSetupWindow", Hooks::setAtStartUp, Hooks::doNothing };

// Shows "Not Connected", blinking, on the window's status line (making the
// window, hidden, when there is none).
inline Hook<void()> showOffLine { "MidiScreenHooks::showOffLine", Hooks::setAtStartUp, Hooks::doNothing };

// Replaces the text of the window's status line (making the window, hidden,
// when there is none).
inline Hook<void(const QString& text)> showStatusText { "MidiScreenHooks::showStatusText", Hooks::setAtStartUp,
    Hooks::doNothing };

// One tick of the status blink on the window's status line; false when no
// window exists, so there is nothing to blink.
inline Hook<bool()> statusTick { "MidiScreenHooks::statusTick", Hooks::setAtStartUp, Hooks::doNothing };

// Whether the key at a key position is held, and whether any key is, for the
// note player's release scan.
inline Hook<bool(int position)> keyPositionDown { "MidiScreenHooks::keyPositionDown", Hooks::setAtStartUp,
    Hooks::doNothing };
inline Hook<bool()> anyKeyDown { "MidiScreenHooks::anyKeyDown", Hooks::setAtStartUp, Hooks::doNothing };

} // namespace MidiScreenHooks
