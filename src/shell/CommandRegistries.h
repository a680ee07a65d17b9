#pragma once

#include "shell/ActionTable.h"

#include <cstdint>
#include <string>

// The window codes, named commands and button command codes of the routers:
// the folders that own the windows register their actions here at start-up.
// A code or name of the main window's own keeps its action whatever the
// folders register.
namespace ModPop {

// The openers of window codes (501 librarian, 506 snapshots, 508 phantom
// banks) and the named commands ("Write", "Piano", "Pad", "Load All").
inline ActionTable<std::int64_t> windowOpeners;
inline ActionTable<std::string> namedCommandActions;

// The main window's own window codes (503, 505, 800) and named commands
// ("Receive", "Send", "Snap", the pages ...), registered by the main window
// when it is made; they come before the tables above.
inline ActionTable<std::int64_t> mainWindowCodes;
inline ActionTable<std::string> mainWindowCommands;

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

// Codes with an action of their own.
inline constexpr std::int64_t kSendCommand = 70;
inline constexpr std::int64_t kReceiveCommand = 71;
inline constexpr std::int64_t kBanksCommand = 99;
inline constexpr std::int64_t kWriteCommand = 104;
inline constexpr std::int64_t kGlobalCommand = 106;
inline constexpr std::int64_t kPianoCommand = 200;
inline constexpr std::int64_t kSequencerCommand = 991;
// 1000 + display index: the voice page, arranged for that index.
inline constexpr std::int64_t kFirstArrangement = 1000;
inline constexpr std::int64_t kLastArrangement = 1020;

} // namespace ModuleNew
