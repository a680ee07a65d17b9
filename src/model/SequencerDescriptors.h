#pragma once

#include <array>

namespace Seqen_Module {

// The steps highlighted in the velocity lane, which uses entries 0..63 (the
// last entry is spare). Kept for the whole run.
inline std::array<bool, 65> step_Selected {};

// Defines the step bytes 128..319 (for step s: note 128 + s, velocity
// 192 + s, slew 256 + s) as data-only descriptors of the sequencer step group,
// and the unused bytes 320..1023 as hidden. Touches no other descriptor.
void ConstructSeq();

} // namespace Seqen_Module
