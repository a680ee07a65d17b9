#pragma once

#include "model/StepUndoLink.h"

#include <cstdint>

// The step readers and setters as the sequencer page provides them, on the
// edit buffer itself: each setter ignores a step or value out of range and a
// value already in place, and otherwise stores the whole step byte and sends
// it through the parameter-change service.
class EditBufferStepTarget : public StepUndoLink {
public:
    EditBufferStepTarget();
    ~EditBufferStepTarget() override;
    EditBufferStepTarget(const EditBufferStepTarget&) = delete;
    EditBufferStepTarget& operator=(const EditBufferStepTarget&) = delete;

    std::int64_t get_Value_Note(std::int64_t step) override;
    std::int64_t get_Value_Vel(std::int64_t step) override;
    std::int64_t get_Value_Slew(std::int64_t step) override;
    std::int64_t get_Value_Tie(std::int64_t step) override;
    void setNote(std::int64_t step, std::int64_t note) override;
    void setVelocity(std::int64_t step, std::int64_t velocity) override;
    void setSlew(std::int64_t step, std::int64_t slew) override;
    void setTie(std::int64_t step, std::int64_t tie) override;

private:
    StepUndoLink* previous_;
};
