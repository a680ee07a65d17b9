#pragma once

#include "shell/ActionTable.h"

#include <cstdint>
#include <string>

// The window codes, named commands and button command codes that are not
// built into the main window's routers: the folders that own the windows
// register their actions here at start-up. A built-in code or name keeps its
// own action whatever is registered.
namespace ModPop {

// The openers of window codes (501 librarian, 506 snapshots, 508 phantom
// banks) and the named commands ("Write", "Piano", "Pad", "Load All").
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

namespace ModuleNew {

// The actions of button command codes not built in (5030, the sequencer
// note list). Code 200 is the named command "Piano".
inline ActionTable<std::int64_t> commandActions;

inline constexpr std::int64_t kSequencerNoteList = 5030;

} // namespace ModuleNew
