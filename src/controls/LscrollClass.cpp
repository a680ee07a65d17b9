/*
 * Draws and drives a scroll bar, vertical or horizontal by its shape, whose Value runs from 0 to
 * Max. Every change of Value goes through SetPosition, which clamps it, redraws, raises Changed
 * and, with a list box LSB attached, re-derives Max from the list's rows and scrolls the list.
 * Presses step the value, drags map the pointer back through the same pixels-per-unit factor that
 * places the thumb, and the wheel steps by one.
 */
#include "controls/LscrollClass.h"

#include "controls/VoicePageArtwork.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ScrollListBox.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <algorithm>

namespace {

// The two end squares and the thumb: the length the thumb cannot travel.
constexpr int kTravelOutside = 2 * LscrollClass::kEndSquare + LscrollClass::kThumbLength;
// Used by a drag to put the thumb's centre under the pointer.
constexpr int kHalfThumb = LscrollClass::kThumbLength / 2;

} // namespace

LscrollClass::LscrollClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

int LscrollClass::axisLength() const
{
    return isVertical() ? height() : width();
}

// Gives the pixels the thumb moves per unit of Value. For example, 100 pixels of travel with a Max
// of 50 gives 2.
float LscrollClass::thumbFactor(int length) const
{
    // Without a range the thumb stays at the track's start.
    if (Max <= 0) {
        return 0.0F;
    }
    return static_cast<float>(static_cast<double>(length - kTravelOutside) / static_cast<double>(Max));
}

void LscrollClass::SetPosition(int v)
{
    // The check runs before the clamp and again after it, so a request that lands on the current
    // value, even one past an end, neither redraws nor raises Changed.
    if (v == Value) {
        return;
    }
    v = std::clamp(v, 0, std::max(Max, 0));
    if (v == Value) {
        return;
    }
    Value = v;
    reDraw(false);
    OwnerEvent::raise(Changed);
    if (LSB) {
        // The range is re-derived before the list scrolls, since its rows may have changed.
        SetMax();
        LSB->setScrollPosition(Value);
    }
}

void LscrollClass::SetMax()
{
    if (LSB) {
        const int rowHeight = LSB->defaultRowHeight();
        // Rows of no height fit without end: nothing to take a range from.
        if (rowHeight > 0) {
            // A list 100 high with rows of 20 fits 5 rows. With 12 rows, Max is first 11, the bar
            // shows because 11 >= 5, and the range becomes 11 - 5 + 2 = 8.
            const int fitting = static_cast<int>(static_cast<double>(LSB->listHeight()) / rowHeight);
            Max = LSB->rowCount() - 1;
            setVisible(Max >= fitting);
            Max = Max - fitting + 2;
            resize(width(), LSB->listHeight());
        }
    }
    reDraw(false);
}

void LscrollClass::Increase(int d)
{
    // Targets are held to 0..Max before they reach SetPosition.
    const int t = Value + d;
    if (t < 0) {
        SetPosition(0);
    } else if (t <= Max) {
        SetPosition(t);
    } else {
        SetPosition(Max);
    }
}

int LscrollClass::CalculateTop() const
{
    const double travel = static_cast<double>(Value) * static_cast<double>(thumbFactor(axisLength()));
    return kEndSquare + static_cast<int>(travel);
}

// Returns true only for a press on the thumb; every other press steps the value and returns false.
bool LscrollClass::Mouse_Down(int x, int y)
{
    if (LSB) {
        // Refreshing Max first makes the step and the thumb position follow the list's current
        // rows.
        SetMax();
    }
    const int c = CalculateTop();
    if (isVertical()) {
        const int p = y;
        // The end squares are as long as the bar is thick. A vertical bar steps by LargeChange
        // even on its ends, while a horizontal one steps by 1.
        if (p < width()) {
            Increase(-LargeChange);
        } else if (p > height() - width()) {
            Increase(LargeChange);
        } else if (p < c) {
            Increase(-LargeChange);
        } else if (p > c + kThumbLength) {
            Increase(LargeChange);
        } else {
            return true;
        }
        return false;
    }
    const int p = x;
    if (p < height()) {
        Increase(-1);
    } else if (p > width() - height()) {
        Increase(1);
    } else if (p < c) {
        Increase(-LargeChange);
    } else if (p > c + kThumbLength) {
        Increase(LargeChange);
    } else {
        return true;
    }
    return false;
}

void LscrollClass::Mouse_Drag(int x, int y)
{
    const float f = thumbFactor(axisLength());
    // With no travel or no range there is nothing to map the pointer onto, and the division below
    // would fail.
    if (f <= 0.0F) {
        return;
    }
    const int p = isVertical() ? y : x;
    const auto s1 = static_cast<float>(p - kHalfThumb - kEndSquare);
    // Works as the inverse of CalculateTop: with a factor of 2, a pointer s1 pixels along asks for
    // s1 / 2, truncated, and SetPosition clamps it.
    const auto position = static_cast<float>(static_cast<double>(s1) / static_cast<double>(f));
    SetPosition(static_cast<int>(position));
}

bool LscrollClass::Mouse_Wheel(int, int deltaY)
{
    // Wheel down moves toward Max. The event is never reported as taken.
    if (deltaY < 0) {
        Increase(1);
    } else if (deltaY > 0) {
        Increase(-1);
    }
    return false;
}

QImage LscrollClass::Scroll_Ver() const
{
    const int h = height() - 2 * kEndSquare;
    // A negative track length gets kLeastTrack rows and zero gets 1, so the image is never empty.
    QImage track(kThickness, h < 0 ? kLeastTrack : std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(kTrackColour));
    QPainter p(&track);
    // The track image begins after the top end square, so the thumb offset drops that square.
    p.drawImage(0, CalculateTop() - kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollThumb));
    return track;
}

QString LscrollClass::caption() const
{
    return GetCaption ? GetCaption() : QString();
}

QImage LscrollClass::Scroll_Hor() const
{
    const int w = std::max(width() - 2 * kEndSquare, kLeastHorizontalTrack);
    QImage track(w, kThickness, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(kTrackColour));
    QPainter p(&track);
    p.setPen(QColor::fromRgb(kTrackFrameColour));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, kThickness - 1);

    int t = 0;
    if (Max > 0) {
        // The horizontal thumb uses its own factor over the track width rather than thumbFactor.
        const auto f = static_cast<float>(static_cast<double>(w - kThumbLength) / static_cast<double>(Max));
        t = static_cast<int>(static_cast<double>(Value) * static_cast<double>(f));
    }
    p.drawImage(t, 0, VoicePageArtwork::picture(VoicePageArtwork::kScrollThumbHor));

    const QString text = caption();
    if (!text.isEmpty()) {
        const QFont font = PixelFont::system(kCaptionSize);
        p.setFont(font);
        p.setPen(QColor::fromRgb(kCaptionColour));
        // The caption is centred on the thumb and moves with it.
        PixelFont::drawAtBaseline(p, t + PixelFont::centredX(kThumbLength, font, text), kCaptionBaseline, text);
    }
    return track;
}

void LscrollClass::Event_Paint(QPainter& g)
{
    if (isVertical()) {
        g.drawImage(0, 0, WidgetArtwork::picture(WidgetArtwork::kScrollTop));
        g.drawImage(0, height() - kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollBottom));
        g.drawImage(0, kEndSquare, Scroll_Ver());
        return;
    }
    g.drawImage(0, 0, VoicePageArtwork::picture(VoicePageArtwork::kScrollLeft));
    g.drawImage(width() - kEndSquare, 0, VoicePageArtwork::picture(VoicePageArtwork::kScrollRight));
    g.drawImage(kEndSquare, 0, Scroll_Hor());
}

bool LscrollClass::Event_MouseDown(int x, int y)
{
    return Mouse_Down(x, y);
}

void LscrollClass::Event_MouseDrag(int x, int y)
{
    Mouse_Drag(x, y);
}

// The pointer position is dropped. Mouse_Wheel's unnamed first parameter receives deltaX and
// ignores it.
bool LscrollClass::Event_MouseWheel(int, int, int deltaX, int deltaY)
{
    return Mouse_Wheel(deltaX, deltaY);
}
