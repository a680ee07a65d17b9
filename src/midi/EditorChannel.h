#pragma once

#include <cstdint>

// The editor's MIDI channel counted from 0 (0 is channel 1). Everything that
// sets it keeps it within 0..15; the NRPN sender guards it once more.
namespace Key_Piano_Module {

inline std::int64_t MIDI_CH = 0;

// All Notes Off (controller 123, value 0) on each of the sixteen channels,
// lowest first, whatever MIDI_CH is: a note may hang on a channel the editor
// used before.
void Set_Silence();

} // namespace Key_Piano_Module
