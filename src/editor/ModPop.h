#pragma once

#include "editor/ActionTable.h"

#include <cstdint>
#include <string>

namespace ModPop {

// Named commands of the menus. Names match whole texts only, letter case
// included; a name that is neither built in nor registered in
// namedCommandActions does nothing. "Send" and "Receive" with no MIDI output
// open only say "Check connection.".
void EditorsListMenu(const std::string& name);

// Window codes: the code picks the window or page; the two further values
// (always 0) are not used. A code that is neither built in nor registered in
// windowOpeners does nothing.
void AccessPRO(std::int64_t code, std::int64_t first, std::int64_t second);

// Filled at start-up by the folders that own the windows: the openers of
// window codes (501 librarian, 506 snapshots, 508 phantom banks) and the
// named commands ("Write", "Piano", "Pad", "Load All") that are not built in here.
// A built-in code or name keeps its own action whatever is registered.
inline ActionTable<std::int64_t> windowOpeners;
inline ActionTable<std::string> namedCommandActions;

inline constexpr std::int64_t kLibrarianWindow = 501;
inline constexpr std::int64_t kGeneticsPage = 503;
inline constexpr std::int64_t kMorpherPage = 505;
inline constexpr std::int64_t kSnapshotsWindow = 506;
inline constexpr std::int64_t kPhantomBanksWindow = 508;
inline constexpr std::int64_t kAddSnapshot = 800;

inline constexpr const char* kWriteCommand = "Write";
inline constexpr const char* kPianoCommand = "Piano";
inline constexpr const char* kPadCommand = "Pad";
inline constexpr const char* kLoadAllCommand = "Load All";

} // namespace ModPop
