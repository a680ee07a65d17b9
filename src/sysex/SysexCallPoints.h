#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// What the SysEx services hand on to subsystems above them. Each subsystem
// installs its own operation at start-up. Every hook here is optional: until
// one exists there is nothing to hand on to, and the service goes on without
// it.
namespace SysexCallPoints {

// The lists that show a bank redraw (the bank page's list when visible, the
// librarian's when open).
inline std::function<void(std::int64_t bank)> updateProgramBanks;

// The global settings take a received global dump, without its first six
// bytes.
inline std::function<void(std::string_view dump)> mainDump;

// The identity check takes a received identity reply, whole.
inline std::function<void(std::string_view reply)> deviceInquiry;

// The MIDI settings window shows the instrument on-line.
inline std::function<void()> showMidiSettingsOnline;

// The actions that were waiting for the edit buffer run, after a received
// edit-buffer dump has become the edit buffer.
inline std::function<void()> runPendingEditBufferActions;

} // namespace SysexCallPoints
