/*
 * Tells the sequencer page's controls to redraw from a program's step data. Each function asks the
 * page for each control and skips any that comes back null, so a page without some controls is
 * drawn as far as it goes. updateSequencer runs displaySequenceLength and then redraws everything,
 * while updateStep paints one note's cells through paintStep with the rows' screen refresh held
 * back, and then refreshes each row once.
 */
#include "model/SequencerRefresh.h"

#include "model/ProgramImageLayout.h"
#include "model/SequencerPageControls.h"
#include "model/TZ_program.h"

namespace SequencerRefresh {

namespace {

using ProgramImageLayout::kLastStep;

// The step updateStep takes for a chain with no root before step 0; it starts drawing at step 0.
constexpr std::int64_t kNoRoot = -1;

bool isStep(std::int64_t step)
{
    // Steps 0 through kLastStep; any negative value, -1 included, fails.
    return step >= 0 && step <= kLastStep;
}

// One step of a note into grid, lane and rows, without a screen refresh of
// the rows.
void paintStep(const TZ_program& program, SequencerPageControls& page, std::int64_t step)
{
    // Send and redraw are false throughout, so nothing reaches the instrument and the rows wait
    // for the reDraw calls in updateStep.
    if (auto* grid = page.SqS_Surf()) {
        grid->PAINT_NOTE(step, true);
    }
    if (auto* lane = page.SqS_Vel()) {
        lane->Set_Value(step, program.get_Value_Vel(step), false, false);
    }
    if (auto* slews = page.SqS_CapS()) {
        slews->Set_SlewValue(step, program.get_Value_Slew(step), false, false);
    }
    if (auto* ties = page.SqS_CapT()) {
        ties->Set_TieValue(step, program.get_Value_Tie(step), false, false);
    }
}

} // namespace

void displaySequenceLength(const TZ_program& program, SequencerPageControls& page)
{
    if (auto* group = page.GroupSeq()) {
        group->Par_SetValue_SeqLen(
            static_cast<std::int64_t>(ProgramImageLayout::kSequenceLengthByte), program.SequencerLen(), false);
    }
    if (auto* ruler = page.SHC()) {
        ruler->upDateLen();
    }
    if (auto* lane = page.SqS_Vel()) {
        lane->upDateLen();
    }
    if (auto* velocities = page.SqS_CapV()) {
        velocities->upDateLen();
    }
    if (auto* slews = page.SqS_CapS()) {
        slews->upDateLen();
    }
    if (auto* ties = page.SqS_CapT()) {
        ties->upDateLen();
    }
}

void updateSequencer(const TZ_program& program, SequencerPageControls& page)
{
    // Read before any control redraws; the scroller is then set to it, and a position that differs
    // from the current one makes the page's handler send the length and redraw once more.
    const std::int64_t length = program.SequencerLen();
    displaySequenceLength(program, page);
    if (auto* scroller = page.ScrLen()) {
        scroller->SetPosition(length);
    }
    if (auto* lane = page.SqS_Vel()) {
        lane->PaintMe();
    }
    if (auto* slews = page.SqS_CapS()) {
        slews->Set_AllSlewValues(false);
    }
    if (auto* ties = page.SqS_CapT()) {
        ties->Set_AllTieValues(false);
    }
    if (auto* velocities = page.SqS_CapV()) {
        velocities->PaintMe();
    }
    if (auto* grid = page.SqS_Surf()) {
        // Every column through kLastStep is painted, whatever the length.
        for (std::int64_t step = 0; step <= kLastStep; ++step) {
            grid->PAINT_NOTE(step, true);
        }
    }
}

void updateStep(const TZ_program& program, SequencerPageControls& page, std::int64_t step)
{
    // -1 passes this check; any other value outside 0..kLastStep returns without drawing.
    if (step != kNoRoot && !isStep(step)) {
        return;
    }
    // A tied step is drawn with its root; whoever changes a tie redraws from
    // there.
    if (step != kNoRoot && program.is_Tie(step)) {
        // Returns before anything is painted, so updating a tied step on its own leaves its cells
        // unchanged.
        return;
    }
    // A chain tied back through step 0 has no root step; its first step is
    // step 0 whatever that step's flag says.
    const std::int64_t first = step == kNoRoot ? 0 : step;
    paintStep(program, page, first);
    // Example: with step 4 untied, 5 and 6 tied and 7 untied, updateStep(4) paints 4, 5 and 6 and
    // stops at 7. The loop never passes kLastStep.
    for (std::int64_t k = first + 1; k <= kLastStep && program.is_Tie(k); ++k) {
        paintStep(program, page, k);
    }
    // One screen refresh per control, after every cell of the note has been painted.
    if (auto* lane = page.SqS_Vel()) {
        lane->reDraw();
    }
    if (auto* slews = page.SqS_CapS()) {
        slews->reDraw();
    }
    if (auto* ties = page.SqS_CapT()) {
        ties->reDraw();
    }
}

void updateSlew(const TZ_program& program, SequencerPageControls& page, std::int64_t step)
{
    if (!isStep(step)) {
        return;
    }
    if (auto* slews = page.SqS_CapS()) {
        // Redraw is true here, so the cell shows at once, unlike in paintStep.
        slews->Set_SlewValue(step, program.get_Value_Slew(step), false, true);
    }
}

} // namespace SequencerRefresh
