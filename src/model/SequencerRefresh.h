#pragma once

#include <cstdint>

class SequencerPageControls;
class TZ_program;

// What the sequencer page's controls are told when step data changes: the
// editor surface runs these for the program model's sequencer redraws. They
// read the program given and never send anything.
namespace SequencerRefresh {

// The length group shows the length, then ruler, lane and the three rows
// bring their shading up to date.
void displaySequenceLength(const TZ_program& program, SequencerPageControls& page);
// The whole page: length displays, the scroller, lane and rows, then every
// column of the grid.
void updateSequencer(const TZ_program& program, SequencerPageControls& page);
// The note starting at the step and its tied steps, in grid, lane and rows,
// then one screen refresh of each row. A tied step draws nothing (its root
// does); -1 (no root before step 0) starts at step 0. Other steps outside
// 0..63 draw nothing.
void updateStep(const TZ_program& program, SequencerPageControls& page, std::int64_t step);
// The step's slew cell, refreshed at once; nothing for a step outside 0..63.
void updateSlew(const TZ_program& program, SequencerPageControls& page, std::int64_t step);

} // namespace SequencerRefresh
