#include "controls/LscrollClass.h"

#include "platform/OwnerEvent.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <algorithm>

namespace {

// The two end squares and the thumb: the length the thumb cannot travel.
constexpr int kTravelOutside = 2 * LscrollClass::kEndSquare + LscrollClass::kThumbLength;
constexpr int kHalfThumb = LscrollClass::kThumbLength / 2;

} // namespace

LscrollClass::LscrollClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

float LscrollClass::thumbFactor(int length) const
{
    if (Max <= 0) {
        return 0.0F;
    }
    return static_cast<float>(static_cast<double>(length - kTravelOutside) / static_cast<double>(Max));
}

void LscrollClass::SetPosition(int v)
{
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
}

void LscrollClass::Increase(int d)
{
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
    return kEndSquare + static_cast<int>(static_cast<float>(Value) * thumbFactor(height()));
}

bool LscrollClass::Mouse_Down(int, int y)
{
    const int c = CalculateTop();
    if (y < width()) {
        Increase(-LargeChange);
    } else if (y > height() - width()) {
        Increase(LargeChange);
    } else if (y < c) {
        Increase(-LargeChange);
    } else if (y > c + kThumbLength) {
        Increase(LargeChange);
    } else {
        return true;
    }
    return false;
}

void LscrollClass::Mouse_Drag(int, int y)
{
    const float f = thumbFactor(height());
    if (f <= 0.0F) {
        return;
    }
    const auto s1 = static_cast<float>(y - kHalfThumb - kEndSquare);
    const auto position = static_cast<float>(static_cast<double>(s1) / static_cast<double>(f));
    SetPosition(static_cast<int>(position));
}

bool LscrollClass::Mouse_Wheel(int, int deltaY)
{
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
    QImage track(kThickness, h < 0 ? kLeastTrack : std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(kTrackColour));
    QPainter p(&track);
    p.drawImage(0, CalculateTop() - kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollThumb));
    return track;
}

void LscrollClass::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, WidgetArtwork::picture(WidgetArtwork::kScrollTop));
    g.drawImage(0, height() - kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollBottom));
    g.drawImage(0, kEndSquare, Scroll_Ver());
}

bool LscrollClass::Event_MouseDown(int x, int y)
{
    return Mouse_Down(x, y);
}

void LscrollClass::Event_MouseDrag(int x, int y)
{
    Mouse_Drag(x, y);
}

bool LscrollClass::Event_MouseWheel(int, int, int deltaX, int deltaY)
{
    return Mouse_Wheel(deltaX, deltaY);
}
