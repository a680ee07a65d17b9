#pragma once

#include "model/SequencerPageControls.h"
#include "sequencer/SqS_StepStrip.h"

#include <array>
#include <cstdint>
#include <functional>

// The velocity row under the lane: each note's velocity as a number in its
// first column. A click on a note reports the note's first step, which the
// page turns into a rest toggle.
class SqS_CapVel_Control : public SqS_StepStrip, public SequencerControls::VelocityRow {
public:
    using SqS_StepStrip::SqS_StepStrip;

    // Per step, the velocity a click in this row last silenced; written and
    // read by the page's rest toggle only, and kept across programs.
    std::array<std::int64_t, 65> TAG {};

    // A click on a note, moved to its first step.
    std::function<void(std::int64_t step)> ValueChanged;

    // Paints one step's cell from the edit buffer.
    void set_VelCaption(std::int64_t step, bool redraw);
    void PaintMe() override;
    void upDateLen() override;

protected:
    void paintColumn(QPainter& g, std::int64_t step, int height) override;
    bool Event_MouseDown(int x, int y) override;
};
