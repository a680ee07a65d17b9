#pragma once

#include "platform/widgets/DrawnCanvas.h"

// The velocity scale beside the velocity lane: ticks at the heights of
// velocities 127, 111, 95 ... 15, longest at 127 and 63.
class NoteVelCntr : public DrawnCanvas {
public:
    explicit NoteVelCntr(QWidget* parent = nullptr);

protected:
    void Event_Paint(QPainter& g) override;
};
