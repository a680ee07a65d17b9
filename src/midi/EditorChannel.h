#pragma once

#include <cstdint>

// The editor's MIDI channel counted from 0 (0 is channel 1). Everything that
// sets it keeps it within 0..15; the NRPN sender guards it once more.
namespace Key_Piano_Module {

inline std::int64_t MIDI_CH = 0;

} // namespace Key_Piano_Module
