/*
 * Binds the generic flag row to each step's tie flag in the edit program, through TZ_program's tie
 * getter, setter, send and undo calls. The base row's click handler starts toggling at step 1 for
 * this row.
 */
#include "sequencer/SqS_CapTie_control.h"

#include "model/TZ_program.h"

void SqS_CapTie_control::Set_TieValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    setFlag(step, value, send, redraw);
}

void SqS_CapTie_control::Set_AllTieValues(bool send)
{
    setAllFlags(send);
}

void SqS_CapTie_control::Set_TieCaption(std::int64_t step, bool redraw)
{
    paintStep(step, redraw);
}

std::int64_t SqS_CapTie_control::storedFlag(const TZ_program& program, std::int64_t step) const
{
    return program.get_Value_Tie(step);
}

void SqS_CapTie_control::storeFlag(TZ_program& program, std::int64_t step, std::int64_t value)
{
    program.set_Value_TIE(step, value);
}

void SqS_CapTie_control::sendFlag(TZ_program& program, std::int64_t step, std::int64_t value)
{
    // Stores again, sends the whole note byte and redraws the chain from
    // its root.
    program.Change_and_Send_Seq_Tie(step, value);
}

// The base row calls this before toggling, so the undo entry holds the flag as it was.
void SqS_CapTie_control::recordUndo(const TZ_program& program, std::int64_t step)
{
    program.UNDO_Set_Tie(step);
}
