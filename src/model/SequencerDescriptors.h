#pragma once

namespace Seqen_Module {

// Defines the step bytes 128..319 (for step s: note 128 + s, velocity
// 192 + s, slew 256 + s) as data-only descriptors of the sequencer step group,
// and the unused bytes 320..1023 as hidden. Touches no other descriptor.
void ConstructSeq();

} // namespace Seqen_Module
