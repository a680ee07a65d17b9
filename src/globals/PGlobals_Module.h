#pragma once

#include <cstdint>

// The definitions of the instrument's global parameters.
namespace PGlobals_Module {

// Every global parameter lives in this group; the page collects its controls
// by it.
inline constexpr std::int64_t kGlobalGroup = 77;

// Fills Global_Module::MprV: a control in every entry 0..100, and the 47
// described ones initialised with their caption, place, range, kind, value
// format and NRPN number. Entry 16 and entries 48..100 stay bare.
void ConstructMain();

} // namespace PGlobals_Module
