#pragma once

#include "platform/widgets/DrawnCanvas.h"

// A 12 x 12 padlock that keeps one on/off flag for its owner: a press with
// any button flips it. It raises nothing; the owner reads ON when it needs
// the state.
class PM_lock_Class : public DrawnCanvas {
public:
    static constexpr int kSide = 12;

    explicit PM_lock_Class(QWidget* parent = nullptr);

    bool ON() const { return mON; }
    // Repaints even when the flag does not change.
    void setON(bool on);

    bool mON = false;

protected:
    void Event_Paint(QPainter& g) override;
    // Flips the flag; the press is not taken.
    bool Event_MouseDown(int x, int y) override;
};
