#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <functional>

// The MIDI settings window's LED check box: a bare LED centred in a 20 x 20
// box, on whatever lies behind it. A press flips mValue and raises Clicked.
class msCheckClass : public DrawnCanvas {
public:
    static constexpr int kBoxSize = 20;

    explicit msCheckClass(QWidget* parent = nullptr);

    bool mValue = false;

    std::function<void()> Clicked;

    void SetValue(bool on);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
};
