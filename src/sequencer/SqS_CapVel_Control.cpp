/*
 * Shows each note's velocity as a number in the row under the grid, and turns a click into that
 * note's first step for the page. Scrolling and caching come from the step-strip base. paintColumn
 * reads one step from the edit program, and Event_MouseDown maps the clicked column back through
 * any tie chain before raising ValueChanged.
 */
#include "sequencer/SqS_CapVel_Control.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

namespace {

TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

} // namespace

void SqS_CapVel_Control::set_VelCaption(std::int64_t step, bool redraw)
{
    paintStep(step, redraw);
}

void SqS_CapVel_Control::PaintMe()
{
    SqS_StepStrip::PaintMe();
}

void SqS_CapVel_Control::upDateLen()
{
    repaintForLength();
}

void SqS_CapVel_Control::paintColumn(QPainter& g, std::int64_t step, int height)
{
    const TZ_program& edit = program();
    // A note shows its velocity once, in its first column.
    if (step > edit.SequencerLen() || edit.is_Tie(step))
        return;
    const std::int64_t velocity = edit.get_Value_Vel(step);
    // A zero velocity leaves the column blank, without an end line either.
    if (velocity == 0)
        return;
    // Tied columns have already returned, so the end line appears only on a note one step long. In
    // that case the next step is not tied to it.
    if (endsNote(edit, step))
        drawNoteEnd(g, height);
    drawCentredText(g, QString::number(velocity));
}

bool SqS_CapVel_Control::Event_MouseDown(int x, int)
{
    std::int64_t step = getCol(x);
    const TZ_program& edit = program();
    if (step < 0 || step > edit.SequencerLen())
        return false;
    // For a note on step 3 with steps 4 to 6 tied to it, a click on column 6 reports step 3.
    if (edit.is_Tie(step))
        step = edit.find_TieRoot(step);
    // A chain tied back through step 0 has no first step to toggle.
    if (step < 0)
        return false;
    if (ValueChanged)
        ValueChanged(step);
    return false;
}
