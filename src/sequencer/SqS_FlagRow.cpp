/*
 * Implements the shared slew and tie row. setFlag checks the range, compares the value, stores it,
 * sends it and repaints one step through four hooks that a subclass supplies. setAllFlags replays
 * the stored values. A click toggles a note's flag after recording undo. Every read and write goes
 * to the edit program.
 */
#include "sequencer/SqS_FlagRow.h"

#include "model/Declaration_Module.h"
#include "model/TZ_program.h"

#include <QPainter>

namespace {

TZ_program& program()
{
    return Declaration_Module::EVL_EDIT;
}

} // namespace

void SqS_FlagRow::setFlag(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    if (value < 0 || value > 1 || step < 0 || step > kLastStep)
        return;
    TZ_program& edit = program();
    // With send, an unchanged value skips even the repaint. Without send, the value is stored and
    // painted even when it is the same.
    if (send && value == storedFlag(edit, step))
        return;
    storeFlag(edit, step, value);
    if (send)
        sendFlag(edit, step, value);
    paintStep(step, redraw);
}

void SqS_FlagRow::setAllFlags(bool send)
{
    // Each step is painted without its own repaint request, and the single reDraw afterwards shows
    // them all. With send, each value equals the stored one and a stored value above 1 fails the
    // range check, so only the reDraw has any effect.
    for (std::int64_t s = 0; s <= kLastStep; ++s)
        setFlag(s, storedFlag(program(), s), send, false);
    reDraw(false);
}

void SqS_FlagRow::paintColumn(QPainter& g, std::int64_t step, int height)
{
    const TZ_program& edit = program();
    if (step > edit.SequencerLen())
        return;
    if (edit.is_Note(step))
        drawCentredText(g, storedFlag(edit, step) > 0 ? QStringLiteral("ON") : QStringLiteral("-"));
    // The end line is drawn on every step within the length, whether or not it holds a note.
    drawNoteEnd(g, height);
}

bool SqS_FlagRow::Event_MouseDown(int x, int)
{
    const std::int64_t step = getCol(x);
    TZ_program& edit = program();
    // A rest, a step past the length or a step before firstToggledStep takes no click.
    if (step < firstToggledStep() || step > edit.SequencerLen() || !edit.is_Note(step))
        return false;
    recordUndo(edit, step);
    // Any stored value above 0 toggles to 0, so a slew byte of 2 becomes 0 and a 0 becomes 1.
    setFlag(step, storedFlag(edit, step) > 0 ? 0 : 1, true, true);
    return false;
}
