#pragma once

#include <cstdint>
#include <string>

namespace ModPop {

// Named commands of the menus. Names match whole texts only, letter case
// included; a name without an action does nothing.
void EditorsListMenu(const std::string& name);

// Window codes: the code picks the window or page; the two further values
// (always 0) are not used. A code without an action does nothing.
void AccessPRO(std::int64_t code, std::int64_t first, std::int64_t second);

inline constexpr std::int64_t kLibrarianWindow = 501;
inline constexpr std::int64_t kGeneticsPage = 503;
inline constexpr std::int64_t kMorpherPage = 505;
inline constexpr std::int64_t kSnapshotsWindow = 506;
inline constexpr std::int64_t kPhantomBanksWindow = 508;
inline constexpr std::int64_t kAddSnapshot = 800;

} // namespace ModPop
