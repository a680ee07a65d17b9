#pragma once

#include "model/SequencerPageControls.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <cstdint>

// The step ruler above the note grid: the numbers 1..64 in 30-px columns,
// shaded from the first step after the sequence length to its right edge.
// It follows the grid's first step and reads the length afresh on every
// repaint; it takes no input.
class SqS_Hor_Control : public DrawnCanvas, public SequencerControls::StepRuler {
public:
    static constexpr int kColumnWidth = 30;
    static constexpr int kHeight = 19;

    explicit SqS_Hor_Control(QWidget* parent = nullptr);

    std::int64_t pLeft = 0;
    // The length the ruler last asked to be redrawn for.
    std::int64_t pLen = 0;

    void SetPosition(std::int64_t left, bool redraw);
    // The width cut to whole columns (a negative one is 0); back to step 0.
    void ResizeMe(int width);
    void upDateLen() override;
    std::int64_t Max_HOR() const;
    void setLeft(std::int64_t left);

protected:
    void Event_Open() override;
    void Event_Paint(QPainter& g) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Make_Header();

    QImage panel_;
};
