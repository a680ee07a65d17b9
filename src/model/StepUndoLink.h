#pragma once

#include "model/Hook.h"

#include <cstdint>

// The sequencer page as the sequencer undo stack reaches it: the step
// readers of the edit buffer and the setters an edit of each step value goes
// through. The sequencer page implements it and installs it at start-up;
// until then a step record cannot be undone.
//
// Each setter sends its value (the whole step byte, flags included) and has
// the page show it. It ignores a step outside 0..63 and a value outside its
// field's range (note and velocity 0..127, slew and tie 0..1), and does
// nothing when the step already holds the value.
class StepUndoLink {
public:
    virtual ~StepUndoLink() = default;

    // Note bits, velocity bits, slew byte, and 1 for a tied step, else 0.
    virtual std::int64_t get_Value_Note(std::int64_t step) = 0;
    virtual std::int64_t get_Value_Vel(std::int64_t step) = 0;
    virtual std::int64_t get_Value_Slew(std::int64_t step) = 0;
    virtual std::int64_t get_Value_Tie(std::int64_t step) = 0;

    // The note grid's note setter (tie flag kept), the velocity lane's
    // (active flag kept), the slew row's and the tie row's (note bits kept).
    virtual void setNote(std::int64_t step, std::int64_t note) = 0;
    virtual void setVelocity(std::int64_t step, std::int64_t velocity) = 0;
    virtual void setSlew(std::int64_t step, std::int64_t slew) = 0;
    virtual void setTie(std::int64_t step, std::int64_t tie) = 0;

    // The target installed; raises MissingObjectError when there is none.
    static Slot<StepUndoLink> slot;
};
