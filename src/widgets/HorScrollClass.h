#pragma once

#include "platform/widgets/DrawnCanvas.h"

#include <QImage>
#include <QString>
#include <functional>

class ScrollListBox;

// The drawn scroll bar: a position from 0 to Max, changed with the end
// squares, the track, the thumb and the wheel, running horizontally or
// vertically, optionally scrolling a linked list box whose rows set its
// range. Every change of the position, from the user or from code, raises
// Changed; a horizontal bar prints the caption GetCaption gives on its thumb.
//
// Geometry: end squares 16 px long (for presses, as long as the bar is
// thick), a thumb 60 px long; one unit of the position is (length - 92) / Max
// pixels, kept in single precision as the positions on screen depend on it.
// A bar without range (Max 0 or less) ignores presses, drags and the wheel
// and shows its thumb at the start.
class HorScrollClass : public DrawnCanvas {
public:
    static constexpr int kEndSquare = 16;
    static constexpr int kThumbLength = 60;
    static constexpr int kTrackThickness = 16;
    static constexpr int kCaptionPixelSize = 11;

    explicit HorScrollClass(QWidget* parent = nullptr);

    int Value = 0;
    int Max = 100;
    int Orient = 0; // 0 vertical, anything else horizontal
    ScrollListBox* LSB = nullptr; // not owned; must outlive the link
    int LargeChange = 10;

    std::function<void()> Changed;
    std::function<QString()> GetCaption;

    void SetPosition(int n);
    void SetMax();
    QImage Scroll_Ver();
    QImage Scroll_Hor();
    QImage Thumb_H();
    int CalculateTop() const;
    void Increase(int d);
    void Paint_Me(QPainter& g);

protected:
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY) override;

private:
    bool horizontal() const { return Orient != 0; }
    int length() const { return horizontal() ? width() : height(); }
    int thickness() const { return horizontal() ? height() : width(); }
    // Pixels per unit of the position for a bar `length` long, or 0 without
    // a range.
    float step(int length) const;
};
