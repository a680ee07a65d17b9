/*
 * Shows and edits the edit buffer's velocities, one column per step. Each column takes the
 * velocity of the note its step belongs to, found through the step's tie root, and draws it as a
 * grey bar scaled to the lane's height, with any selection highlight painted over it. Presses and
 * drags turn the pointer's height into a velocity and pass it to edit, which records an undo entry
 * before Set_Value sends the value and repaints the column. The program's refresh calls Set_Value
 * with send false. The selection is kept in Seqen_Module::step_Selected, not in the lane itself.
 */
#include "sequencer/SqS_Velocity_Control.h"

#include "model/Declaration_Module.h"
#include "model/SequencerDescriptors.h"
#include "model/TZ_program.h"

#include <QPainter>

namespace {

constexpr int kRootBarLeft = 8;
constexpr int kEndingBarWidth = 22;
constexpr int kRootEndingBarWidth = 14;
constexpr std::int64_t kNoRoot = -1;

// Every read and write in this file goes to the edit buffer held by Declaration_Module.
TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

bool isStep(std::int64_t step)
{
    return step >= 0 && step <= SqS_StepStrip::kLastStep;
}

// The first step of the note the step belongs to; -1 for a chain tied back
// through step 0, which has none.
std::int64_t noteRoot(std::int64_t step)
{
    return program().is_Tie(step) ? program().find_TieRoot(step) : step;
}

} // namespace

SqS_Velocity_Control::SqS_Velocity_Control(QWidget* parent)
    : SqS_StepStrip(parent)
{
}

// Counts down one velocity per pixel from the top: y = 27 gives 100, any y above the lane gives
// 127, and any y below its bottom edge gives 0.
std::int64_t SqS_Velocity_Control::getValue(int y) const
{
    if (y > height())
        return 0;
    if (y < 0)
        return kTopVelocity;
    return kTopVelocity - y;
}

void SqS_Velocity_Control::paintColumn(QPainter& g, std::int64_t step, int height)
{
    const TZ_program& edit = program();
    // Steps past SequencerLen() stay blank, without a highlight either.
    if (step > edit.SequencerLen())
        return;
    const bool tied = edit.is_Tie(step);
    const std::int64_t root = noteRoot(step);
    if (root != kNoRoot) {
        const std::int64_t velocity = edit.get_Value_Vel(root);
        if (velocity > 0) {
            // At a height of 64, velocity 100 gives a bar of 100 * 64 / 127, which truncates to 50
            // px.
            const float scale = static_cast<float>(height) / static_cast<float>(kTopVelocity);
            const int bar = static_cast<int>(static_cast<float>(velocity) * scale);
            const bool ends = endsNote(edit, step);
            // A first step's bar starts 8 px in, while tied steps fill the whole column and join
            // the bar before them.
            const int left = tied ? 0 : kRootBarLeft;
            int width = tied ? kColumnWidth : kColumnWidth - kRootBarLeft;
            if (ends) {
                drawNoteEnd(g, height);
                // The last step stops short of the column's edge: at 22 px when it is tied, or
                // from 8 to 22 px when it is also the note's first step.
                width = tied ? kEndingBarWidth : kRootEndingBarWidth;
            }
            g.fillRect(left, height - bar, width, bar, QColor::fromRgb(kBar));
        }
    }
    // Painted after the bar, so the bar is tinted as well.
    if (Seqen_Module::step_Selected.at(static_cast<std::size_t>(step))) {
        QColor highlight = QColor::fromRgb(kHighlight);
        highlight.setAlpha(kHighlightAlpha);
        g.fillRect(0, 0, kColumnWidth, height, highlight);
    }
}

void SqS_Velocity_Control::PAINT_STEP(std::int64_t step, bool redraw)
{
    paintStep(step, redraw);
}

void SqS_Velocity_Control::PaintMe()
{
    SqS_StepStrip::PaintMe();
}

void SqS_Velocity_Control::upDateLen()
{
    repaintForLength();
}

void SqS_Velocity_Control::reDraw()
{
    SqS_StepStrip::reDraw(false);
}

void SqS_Velocity_Control::Seq_SelectPenMode(std::int64_t mode)
{
    Draw_Mode = mode;
}

void SqS_Velocity_Control::Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    if (value < 0 || value > kTopVelocity || !isStep(step))
        return;
    // With send, an unchanged value does nothing at all, while a refresh (send false) always
    // raises the event and repaints.
    if (send && value == program().get_Value_Vel(step))
        return;
    if (ValueChanged)
        ValueChanged(step, value);
    if (send)
        program().Send_Sequencer_Velocity(step, value);
    PAINT_STEP(step, false);
    if (redraw)
        reDraw();
}

void SqS_Velocity_Control::edit(std::int64_t step, int y)
{
    const std::int64_t velocity = getValue(y);
    // Taken before Set_Value changes the step, while the step still holds its old velocity.
    program().UNDO_Set_Vel(step);
    Set_Value(step, velocity, true, true);
}

bool SqS_Velocity_Control::Event_MouseDown(int x, int y)
{
    const std::int64_t step = getCol(x);
    if (step < 0 || step > program().SequencerLen())
        return false;
    const std::int64_t root = noteRoot(step);
    CurStep = root;
    // A chain tied back through step 0 has no first step to edit; the drag
    // still follows to the notes beside it, but in slider mode it has no step
    // of its own to edit either.
    if (root == kNoRoot)
        return true;
    edit(root, y);
    return true;
}

void SqS_Velocity_Control::Event_MouseDrag(int x, int y)
{
    std::int64_t step = CurStep;
    if (Draw_Mode == 1 && step == kNoRoot)
        return;
    if (Draw_Mode != 1) {
        // Unlike a press, a drag edits steps past the length too.
        step = getCol(x);
        if (!isStep(step))
            return;
        step = noteRoot(step);
        if (step == kNoRoot)
            return;
    }
    edit(step, y);
}

void SqS_Velocity_Control::SelectRange(std::int64_t first, std::int64_t last)
{
    Seqen_Module::step_Selected.fill(false);
    // Clearing comes first, so SelectRange(4, 4) leaves nothing highlighted and nothing repainted.
    if (first == last)
        return;
    // Ends are clamped to the steps: SelectRange(-3, 2) highlights steps 0, 1 and 2, and a first
    // after the last highlights none but still repaints.
    for (std::int64_t s = std::max<std::int64_t>(first, 0); s <= std::min(last, kLastStep); ++s)
        Seqen_Module::step_Selected.at(static_cast<std::size_t>(s)) = true;
    PaintMe();
}

void SqS_Velocity_Control::unSelectRange()
{
    Seqen_Module::step_Selected.fill(false);
    PaintMe();
}
