#pragma once

#include "shell/CommandRegistries.h"

#include <cstdint>

namespace ModuleNew {

// Commands of the drawn buttons: the command code picks the action; the
// button's index and the two further values (always 0) are not used. A code
// that is neither built in nor registered in commandActions does nothing.
void SendCommandMessage(std::int64_t index, std::int64_t code, std::int64_t first, std::int64_t second);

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
