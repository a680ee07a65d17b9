#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <cstdint>
#include <functional>

// A bare LED in a box 12 pixels high, as wide as its layout makes it, with a
// tag for its owner; the owner paints the label beside it. A press anywhere
// across the box flips Value and raises Clicked.
class LedCheckClass : public DrawnCanvas {
public:
    static constexpr int kHeight = 12;

    explicit LedCheckClass(QWidget* parent = nullptr);

    bool Value = false;
    std::int64_t GroupType = 0; // kept for the owner

    std::function<void()> Clicked;

    void SetValue(bool on);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
};
