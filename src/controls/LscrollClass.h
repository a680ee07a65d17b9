#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QString>
#include <functional>

class ScrollListBox;

// The drawn scroller with a 42-px thumb between 16-px end squares, vertical
// (Orient 0) or horizontal: a position from 0 to Max, moved by presses,
// thumb drags and the wheel. A press on the track beside the thumb moves it
// by LargeChange; the end squares move a vertical scroller by LargeChange
// and a horizontal one by 1. A horizontal scroller shows a caption on its
// thumb that it asks its owner for.
//
// Linked to a list (LSB, then SetMax), the list's rows set the range and
// the scroller's height, and every change scrolls the list; the owner sets
// the position back from the list when the list scrolls itself. Value may
// also be written directly, without an event.
class LscrollClass : public DrawnCanvas {
public:
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 42;
    static constexpr int kThickness = 16;
    // The smallest track a scroller too short for its parts still gets.
    static constexpr int kLeastTrack = 10;
    static constexpr int kLeastHorizontalTrack = 1;
    static constexpr int kTrackColour = 0x808080;
    static constexpr int kTrackFrameColour = 0x616161;
    static constexpr int kCaptionColour = 0xFFFFFF;
    static constexpr int kCaptionSize = 11;
    static constexpr int kCaptionBaseline = 12;

    explicit LscrollClass(QWidget* parent = nullptr);

    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical
    int LargeChange = 10;
    // The linked list, or none. The owner keeps it alive while linked.
    ScrollListBox* LSB = nullptr;

    // Raised after SetPosition changed Value.
    std::function<void()> Changed;
    // The horizontal thumb's caption, asked at every paint; none gives an
    // empty text.
    std::function<QString()> GetCaption;

    bool isVertical() const { return Orient == 0; }

    // Clamps to 0..Max; only a change stores, repaints, raises Changed and
    // scrolls a linked list.
    void SetPosition(int v);
    // Takes the range and height from the linked list, then repaints.
    void SetMax();
    void Increase(int d);
    // Where the thumb starts, in the scroller's coordinates along its axis.
    int CalculateTop() const;
    QImage Scroll_Ver() const;
    QImage Scroll_Hor() const;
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
    // The scroller's length along its axis.
    int axisLength() const;
    // Pixels of thumb travel per position along a track `length` long; 0
    // without a range.
    float thumbFactor(int length) const;
    QString caption() const;
};
