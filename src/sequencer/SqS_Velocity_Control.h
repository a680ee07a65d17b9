#pragma once

#include "model/SequencerPageControls.h"
#include "sequencer/SqS_StepStrip.h"

#include <cstdint>
#include <functional>

// The velocity lane under the note grid: each note's velocity as a bar from
// its first step through its tied steps, drawn and edited with the mouse.
//
// A press sets the velocity of the note under the pointer (its first step)
// to the pointer's height, and a drag goes on over every note the pointer
// passes; each change is recorded on the sequencer undo stack, stored and
// sent at once. The lane also shows a step range as a translucent highlight.
class SqS_Velocity_Control : public SqS_StepStrip, public SequencerControls::VelocityLane {
public:
    static constexpr std::int64_t kTopVelocity = 127;
    static constexpr QRgb kBar = 0xFF9A9A9A;
    static constexpr QRgb kHighlight = 0xFF3EBAE3;
    // The highlight covers a column at (255 - 215) / 255.
    static constexpr int kHighlightAlpha = 40;

    explicit SqS_Velocity_Control(QWidget* parent = nullptr);

    // 0: a drag edits the step under the pointer; 1: the step of the press.
    std::int64_t Draw_Mode = 0;
    // The step the last press edited.
    std::int64_t CurStep = 0;

    // Raised for every velocity set: for an edit before it is stored, and
    // again when the program's refresh shows the stored value.
    std::function<void(std::int64_t step, std::int64_t velocity)> ValueChanged;

    void Set_Value(std::int64_t step, std::int64_t value, bool send, bool redraw) override;
    void PaintMe() override;
    void upDateLen() override;
    void reDraw() override;
    void Seq_SelectPenMode(std::int64_t mode);
    // Highlights steps first..last; equal ends clear without repainting.
    void SelectRange(std::int64_t first, std::int64_t last);
    void unSelectRange();
    void PAINT_STEP(std::int64_t step, bool redraw);

    // The velocity a height stands for: 127 at the top row, 0 from the
    // bottom edge down.
    std::int64_t getValue(int y) const;

protected:
    void paintColumn(QPainter& g, std::int64_t step, int height) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;

private:
    // Records and sets the step's velocity from the pointer's height.
    void edit(std::int64_t step, int y);
};
