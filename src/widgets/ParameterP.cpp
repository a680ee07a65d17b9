/*
 * Turns user input into values for wheel and stepper kinds of CntType. Wheels map vertical drags
 * to values and draw a slot and cap into BUFF; steppers move by the arrow keys and the mouse
 * wheel. Value is the current value and mValue the last one drawn; SetValue redraws only wheels
 * and kind 4. SetMinMax derives Range from the height, so Event_Open calls it after resizing.
 */
#include "widgets/ParameterP.h"

#include "base/Pref_Module.h"
#include "platform/core/OwnerEvent.h"
#include "widgets/PickerArtwork.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QChar kLeftArrow(28);
constexpr QChar kRightArrow(29);
constexpr QChar kUpArrow(30);
constexpr QChar kDownArrow(31);
constexpr int kRedrawnStepper = 4;

} // namespace

ParameterP::ParameterP(QWidget* parent)
    : DrawnCanvas(parent)
{
}

bool ParameterP::isStepper() const
{
    return (CntType >= 1 && CntType <= 4) || (CntType >= 10 && CntType <= 13) || (CntType >= 20 && CntType <= 23);
}

bool ParameterP::hasRange() const
{
    return std::isfinite(Range) && Range > 0.0f;
}

void ParameterP::Event_Open()
{
    // Makes the first non-negative SetValue pass the repeat check.
    mValue = kNotDrawn;
    Value = Min;
    // The buffer keeps the laid-out size; the control then takes the slot's.
    if (width() > 0 && height() > 0) {
        BUFF = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
        BUFF.fill(Qt::transparent);
    }
    if (isWheel())
        resize(PickerArtwork::kWheelSlotSize);
    SetMinMax(Min, Max);
}

void ParameterP::SetMinMax(int min, int max)
{
    Min = min;
    Max = max;
    if (!isWheel())
        return;
    const int travel = height() - PickerArtwork::picture(PickerArtwork::kWheelCap).height();
    // Min 0 and Max 127 over 70 px of travel give a Range of 127 / 70, about 1.81 per pixel.
    const int span = Max - Min;
    // A zero travel leaves Range at zero or infinity, and hasRange rejects both.
    if (travel == 0)
        Range = span == 0 ? 0.0f : std::numeric_limits<float>::infinity();
    else
        Range = static_cast<float>(static_cast<double>(span) / static_cast<double>(travel));
    // Each range change recentres the pitch wheel.
    if (CntType == kPitchWheel)
        SetValue(kPitchCentre);
}

void ParameterP::SetValue(int v)
{
    Value = v;
    if (v < 0 || v == mValue)
        return;
    if (CntType == kRedrawnStepper || isWheel()) {
        mValue = v;
        reDraw(false);
    }
}

void ParameterP::Increment(int d)
{
    const int a = Value + d;
    if (a < Min || a > Max)
        return;
    // A repeat of the drawn value changes nothing and raises no ValueChanged.
    if (a == mValue)
        return;
    Value = a;
    OwnerEvent::raise(ValueChanged);
    if (isStepper())
        SetValue(a);
}

bool ParameterP::Event_MouseDown(int, int)
{
    return isWheel();
}

void ParameterP::Event_MouseDrag(int, int y)
{
    if (!isWheel() || !hasRange())
        return;
    // With that Range, y 24 gives d 14, and floor(25.4) is 25, so v is 102; y 10 or above gives
    // Max.
    const int d = std::max(y - kDragTop, 0);
    // Without the offset of the minimum: the bottom of the travel gives Min,
    // where the cap is drawn.
    int v = Max - static_cast<int>(std::floor(static_cast<double>(d) * static_cast<double>(Range)));
    v = std::clamp(v, std::min(Min, Max), Max);
    if (v == mValue)
        return;
    SetValue(v);
    OwnerEvent::raise(ValueChanged);
}

bool ParameterP::Event_MouseWheel(int, int, int, int deltaY)
{
    if (isWheel())
        return false;
    // The step is the first control preference, cut to a whole number; a zero deltaY steps
    // nothing.
    const int step = static_cast<int>(Pref_Module::Pref_Control[0]);
    if (deltaY < 0)
        Increment(-step);
    else if (deltaY > 0)
        Increment(step);
    return false;
}

bool ParameterP::Event_KeyDown(const QString& key)
{
    if (!isStepper() || key.isEmpty())
        return false;
    const QChar k = key.at(0);
    if (k == kLeftArrow || k == kUpArrow)
        Increment(-1);
    else if (k == kRightArrow || k == kDownArrow)
        Increment(1);
    return false;
}

void ParameterP::PaintBUFF()
{
    if (!isWheel() || BUFF.isNull())
        return;
    // In single precision, as Range is kept: the bottom of the travel then
    // puts the cap exactly on the slot's bottom edge.
    if (Value >= 0 && hasRange())
        capTop_ = static_cast<int>(static_cast<float>(Max - Value) / Range);
    BUFF.fill(Qt::transparent);
    QPainter p(&BUFF);
    p.drawImage(0, 0, PickerArtwork::picture(PickerArtwork::kWheelSlot));
    p.drawImage(kCapLeft, capTop_, PickerArtwork::picture(PickerArtwork::kWheelCap));
}

void ParameterP::Event_Paint(QPainter& g)
{
    PaintBUFF();
    if (!BUFF.isNull())
        g.drawImage(0, 0, BUFF);
}
