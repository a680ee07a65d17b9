#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <functional>

// A drawn push button showing an arrow to the left or to the right on a grey
// face. A press shows the pressed face until the release, wherever the
// pointer went; a release strictly inside raises Action. What a click does
// is the owner's business.
class ArrowButton : public DrawnCanvas {
public:
    static constexpr int kFacingLeft = 0;
    static constexpr int kFacingRight = 1;

    explicit ArrowButton(QWidget* parent = nullptr);

    bool Arbdowm = false; // the press is held: the pressed face
    int Facing = kFacingLeft; // any other value draws no arrow

    // Raised on a click, before the released face is asked for, so the
    // pressed face can stay while a long handler runs.
    std::function<void()> Action;

    void PaintMe(QPainter& g);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
};
