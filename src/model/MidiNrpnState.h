#pragma once

#include <cstdint>

// The NRPN number being assembled from received controller messages: CC 99
// stores the high byte, CC 98 the low byte. The parameter tables reset both
// at start-up, before any MIDI input exists; the MIDI input owns them after.
namespace MIDI_Module {

inline std::int64_t PAR_MSB = 0;
inline std::int64_t PAR_LSB = 0;

} // namespace MIDI_Module
