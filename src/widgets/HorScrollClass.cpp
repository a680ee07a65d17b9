/*
 * Draws and drives a scroll bar whose position Value runs from 0 to Max. Presses, drags and the
 * wheel go through Increase or SetPosition, which clamp, repaint and raise Changed; with a linked
 * ScrollListBox, SetMax derives the range from its rows. Painting places the thumb with the same
 * pixels-per-unit step the mouse handling uses.
 */
#include "widgets/HorScrollClass.h"

#include "platform/core/OwnerEvent.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/ScrollListBox.h"
#include "widgets/WidgetArtwork.h"

#include <QPainter>
#include <algorithm>

namespace {

// Bar length the thumb cannot travel: 16+16+60 = 92, so a bar 292 long with Max 100 moves 2 pixels
// per unit.
constexpr int kTravelOutside = HorScrollClass::kEndSquare * 2 + HorScrollClass::kThumbLength; // 92
constexpr int kHalfThumb = HorScrollClass::kThumbLength / 2;
constexpr int kEmptyVerticalTrack = 10;
constexpr int kThickness = 15;
constexpr QRgb kTrackFill = 0x808080;
constexpr QRgb kTrackFrame = 0x616161;
constexpr QRgb kThumbEdge = 0x808080;
constexpr QRgb kCaptionColour = 0xFFFFFF;
constexpr int kCaptionBaseline = 12;
// The column of the silver button body that is the bar's ground and thumb.
const QRect kSilverColumn(5, 0, 2, 15);

} // namespace

HorScrollClass::HorScrollClass(QWidget* parent)
    : DrawnCanvas(parent)
{
}

float HorScrollClass::step(int barLength) const
{
    // Without range there is no step, and 0 tells callers such as the drag handler to do nothing
    // rather than divide by it.
    if (Max <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(barLength - kTravelOutside) / static_cast<double>(Max));
}

int HorScrollClass::CalculateTop() const
{
    // Leading edge of the thumb: with step 2 and Value 50, 50*2+16 = 116.
    return static_cast<int>(static_cast<double>(Value) * static_cast<double>(step(length())) + kEndSquare);
}

void HorScrollClass::Increase(int d)
{
    const int target = Value + d;
    if (target < 0)
        SetPosition(0);
    else if (target <= Max)
        SetPosition(target);
    else
        SetPosition(Max);
}

void HorScrollClass::SetPosition(int n)
{
    if (n == Value)
        return;
    // Checked before and after clamping so Changed fires only on a real change; max(Max, 0) keeps
    // the clamp range valid when Max is negative.
    n = std::clamp(n, 0, std::max(Max, 0));
    if (n == Value)
        return;
    Value = n;
    reDraw(false);
    OwnerEvent::raise(Changed);
    if (LSB) {
        SetMax();
        LSB->setScrollPosition(Value);
    }
}

void HorScrollClass::SetMax()
{
    // Skipped for a zero row height; e.g. 30 rows, a list 200 high and rows 20 high give Max 29,
    // 10 visible rows, the bar shown, then Max 29-10+2 = 21.
    if (LSB && LSB->defaultRowHeight() > 0) {
        Max = LSB->rowCount() - 1;
        const int rows = LSB->listHeight() / LSB->defaultRowHeight();
        setVisible(Max >= rows);
        Max = Max - rows + 2;
        resize(width(), LSB->listHeight());
    }
    reDraw(false);
}

bool HorScrollClass::Event_MouseDown(int x, int y)
{
    if (LSB)
        SetMax();
    if (Max <= 0)
        return false;
    const int top = CalculateTop();
    const int p = horizontal() ? x : y;
    const int t = thickness();
    const int L = length();
    // End squares step by 1 on a horizontal bar but by LargeChange on a vertical one; presses
    // within the bar's thickness of either end count as end squares.
    const int endStep = horizontal() ? 1 : LargeChange;
    if (p < t)
        Increase(-endStep);
    else if (p > L - t)
        Increase(endStep);
    else if (p < top)
        Increase(-LargeChange);
    else if (p > top + kThumbLength)
        Increase(LargeChange);
    else
        return true; // on the thumb: the drag follows
    return false;
}

void HorScrollClass::Event_MouseDrag(int x, int y)
{
    const float s = step(length());
    if (s == 0.0f)
        return;
    // Pointer less half a thumb and an end square gives the thumb's leading edge: x 146 with step
    // 2 sets (146-30-16)/2 = 50; SetPosition clamps the rest.
    const float f = static_cast<float>((horizontal() ? x : y) - kHalfThumb - kEndSquare);
    SetPosition(static_cast<int>(f / s));
}

bool HorScrollClass::Event_MouseWheel(int, int, int, int deltaY)
{
    if (Max > 0) {
        // Wheel down (negative deltaY) moves one unit forward, wheel up one back, whatever the
        // delta's size.
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
    }
    return false;
}

void HorScrollClass::Event_Paint(QPainter& g)
{
    Paint_Me(g);
}

QImage HorScrollClass::Thumb_H()
{
    QImage thumb(kThumbLength, kThickness, QImage::Format_ARGB32_Premultiplied);
    thumb.fill(Qt::transparent);
    QPainter p(&thumb);
    p.drawImage(
        QRect(0, 0, kThumbLength, kThickness), WidgetArtwork::picture(WidgetArtwork::kSilverBody), kSilverColumn);
    p.fillRect(0, 0, 1, kThickness, QColor::fromRgb(kThumbEdge));
    return thumb;
}

QImage HorScrollClass::Scroll_Hor()
{
    const int T = std::max(width() - 2 * kEndSquare, 1);
    QImage track(T, kTrackThickness, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(kTrackFill));
    QPainter p(&track);
    p.setPen(QColor::fromRgb(kTrackFrame));
    p.drawRect(0, 0, T - 1, kTrackThickness - 1);

    int tx = 0;
    if (Max > 0) {
        // The track is 32 shorter than the bar, so (T-60)/Max equals the step's (length-92)/Max.
        const float s = static_cast<float>(static_cast<double>(T - kThumbLength) / static_cast<double>(Max));
        tx = static_cast<int>(static_cast<double>(Value) * static_cast<double>(s));
    }
    p.drawImage(tx, 0, Thumb_H());

    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        const QFont font = PixelFont::system(kCaptionPixelSize);
        p.setFont(font);
        p.setPen(QColor::fromRgb(kCaptionColour));
        p.drawText(QPoint(tx + (kThumbLength - PixelFont::textWidth(font, caption)) / 2, kCaptionBaseline), caption);
    }
    return track;
}

QImage HorScrollClass::Scroll_Ver()
{
    int T = height() - 2 * kEndSquare;
    // A bar shorter than its two end squares still draws a 10-pixel track.
    if (T < 0)
        T = kEmptyVerticalTrack;
    if (T == 0)
        return {}; // a bar exactly as long as its two end squares has no track
    QImage track(kTrackThickness, T, QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor::fromRgb(kTrackFill));
    QPainter p(&track);
    const int ty = static_cast<int>(static_cast<double>(Value) * static_cast<double>(step(height())));
    p.drawImage(0, Max > 0 ? ty : 0, WidgetArtwork::picture(WidgetArtwork::kScrollThumb));
    return track;
}

void HorScrollClass::Paint_Me(QPainter& g)
{
    if (horizontal()) {
        // The 2-pixel silver column is stretched over the whole bar; the track starts after the
        // first end square.
        g.drawImage(
            QRect(0, 0, width(), kThickness), WidgetArtwork::picture(WidgetArtwork::kSilverBody), kSilverColumn);
        g.drawImage(kEndSquare, 0, Scroll_Hor());
        return;
    }
    g.drawImage(0, 0, WidgetArtwork::picture(WidgetArtwork::kScrollTop));
    g.drawImage(0, height() - kEndSquare, WidgetArtwork::picture(WidgetArtwork::kScrollBottom));
    const QImage track = Scroll_Ver();
    if (!track.isNull())
        g.drawImage(0, kEndSquare, track);
}
