/*
 * Binds the generic flag row to each step's slew byte in the edit program. The three Set_ calls
 * forward to the base row, and the four hooks read, store, send and record undo through
 * TZ_program's slew calls.
 */
#include "sequencer/SqS_CapSlew_control.h"

#include "model/TZ_program.h"

void SqS_CapSlew_control::Set_SlewValue(std::int64_t step, std::int64_t value, bool send, bool redraw)
{
    setFlag(step, value, send, redraw);
}

void SqS_CapSlew_control::Set_AllSlewValues(bool send)
{
    setAllFlags(send);
}

void SqS_CapSlew_control::Set_SlewCaption(std::int64_t step, bool redraw)
{
    paintStep(step, redraw);
}

std::int64_t SqS_CapSlew_control::storedFlag(const TZ_program& program, std::int64_t step) const
{
    return program.get_Value_Slew(step);
}

void SqS_CapSlew_control::storeFlag(TZ_program& program, std::int64_t step, std::int64_t value)
{
    program.set_Value_Slew(step, value);
}

// The value argument is not used here; setFlag calls storeFlag before this, so the program already
// holds the new value.
void SqS_CapSlew_control::sendFlag(TZ_program& program, std::int64_t step, std::int64_t)
{
    program.Send_Sequencer_Slew(step);
}

void SqS_CapSlew_control::recordUndo(const TZ_program& program, std::int64_t step)
{
    program.UNDO_Set_Slew(step);
}
