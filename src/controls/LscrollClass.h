#pragma once

#include "platform/DrawnCanvas.h"

#include <QImage>
#include <functional>

// The drawn scroller with a 42-px thumb between 16-px end squares: a
// position from 0 to Max, moved by presses, thumb drags and the wheel. This
// is the vertical scroller the side panels need (no linked list, no
// horizontal face); a press on an end square or on the track moves it by
// LargeChange towards the press.
class LscrollClass : public DrawnCanvas {
public:
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 42;
    static constexpr int kThickness = 16;
    // The smallest track a scroller too short for its parts still gets.
    static constexpr int kLeastTrack = 10;
    static constexpr int kTrackColour = 0x808080;

    explicit LscrollClass(QWidget* parent = nullptr);

    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical
    int LargeChange = 10;

    // Raised after SetPosition changed Value.
    std::function<void()> Changed;

    // Clamps to 0..Max; only a change stores, repaints and raises Changed.
    void SetPosition(int v);
    void Increase(int d);
    // Where the thumb starts, in the scroller's coordinates.
    int CalculateTop() const;
    QImage Scroll_Ver() const;
    // True only for a press on the thumb, which starts a drag.
    bool Mouse_Down(int x, int y);
    void Mouse_Drag(int x, int y);
    // One step per event against the wheel's direction; never handled.
    bool Mouse_Wheel(int deltaX, int deltaY);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

private:
    // Pixels of thumb travel per position along a track `length` long; 0
    // without a range.
    float thumbFactor(int length) const;
};
