#pragma once

#include "model/Hook.h"

#include <cstdint>
#include <string_view>

// What the SysEx services hand on to subsystems above them, which connect
// them at start-up. Until then (in tests of this folder) there is nothing to
// hand on to, and the service goes on without it.
namespace SysexHooks {

// The global settings take a received global dump, without its first six
// bytes.
inline Hook<void(std::string_view dump)> mainDump { "SysexHooks::mainDump", Hooks::setAtStartUp, Hooks::doNothing };

// The identity check takes a received identity reply, whole.
inline Hook<void(std::string_view reply)> deviceInquiry { "SysexHooks::deviceInquiry", Hooks::setAtStartUp,
    Hooks::doNothing };

// The MIDI settings window shows the instrument on-line.
inline Hook<void()> showMidiSettingsOnline { "SysexHooks::showMidiSettingsOnline", Hooks::setAtStartUp,
    Hooks::doNothing };

// The actions that were waiting for the edit buffer run, after a received
// edit-buffer dump has become the edit buffer.
inline Hook<void()> runPendingEditBufferActions { "SysexHooks::runPendingEditBufferActions", Hooks::setAtStartUp,
    Hooks::doNothing };

} // namespace SysexHooks
