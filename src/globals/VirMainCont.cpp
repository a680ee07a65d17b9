#include "globals/VirMainCont.h"

#include "app/shared/Pref_Module.h"
#include "globals/GlobalValueTexts.h"
#include "globals/Global_Module.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kWheelStepEntry = 0;
constexpr std::size_t kKnobModeEntry = 1;

// The knob's travel: 290 degrees from 35 degrees clockwise of straight
// down, 4.8 degrees a film frame.
constexpr double kTravelDegrees = 290.0;
constexpr float kGapDegrees = 35.0f;
constexpr double kFrameDegrees = 4.8;
constexpr double kDegreesPerRadian = 57.295828;
constexpr float kQuarterTurn = 90.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kThreeQuarterTurn = 270.0f;
constexpr float kFullTurn = 360.0f;

// Linear drags count one unit per pixel, or per 15 pixels for short ranges.
constexpr std::int64_t kShortRangeBelow = 15;
constexpr std::int64_t kShortRangePixels = 15;

} // namespace

void VirMainCont::InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
    std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, std::int64_t kind,
    std::int64_t format, std::int64_t nrpn)
{
    if (width < 1 || height < 1)
        return;
    Visible = true;
    Group = group;
    NRPN = nrpn;
    Width = width;
    Height = height;
    ImageX = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
    Left = left;
    Top = top - kTopAbove;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = kind;
    Param = format;
    xValue = 0;
    mLeft = static_cast<float>(Left);
    mTop = static_cast<float>(Top);
    mWidth = static_cast<float>(Width);
    mHeight = static_cast<float>(Height);
    if (kind == kKindKnob) {
        KnobIndex = 0;
        Range = Max - Min;
    }
}

void VirMainCont::setValue(std::int64_t value, bool send)
{
    xValue = std::clamp(value, Min, std::max(Min, Max));
    // The text tells the value as it came, even where the control cannot
    // show it.
    xCaption = Global_Module::MainValDes(Param, value);
    if (CntType == kKindKnob)
        KnobIndex = GetValueK(xValue);
    if (CntType != kKindDataOnly)
        Paint();
    if (send)
        Global_Module::SendGlobalChange(kChangeValue, xIndex, Param, NRPN, value, true);
}

std::int64_t VirMainCont::GetValueK(std::int64_t value) const
{
    if (Range == 0)
        return 0;
    // Each step is kept in single precision, as the film strip was laid out.
    const auto step = static_cast<float>(kTravelDegrees / static_cast<double>(Range));
    const auto angle
        = static_cast<float>(kTravelDegrees - static_cast<double>(Range - (value - Min)) * static_cast<double>(step));
    const auto frame = static_cast<float>(static_cast<double>(angle) / kFrameDegrees);
    return static_cast<std::int64_t>(std::clamp(frame, 0.0f, static_cast<float>(kLastKnobFrame)));
}

std::optional<std::int64_t> VirMainCont::KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t c) const
{
    // The centre gives no angle.
    if (x == c && y == c)
        return std::nullopt;
    // Degrees clockwise on the screen from straight down, in single
    // precision after every step.
    float t = 0.0f;
    if (y != c)
        t = static_cast<float>(std::atan(static_cast<double>(x - c) / static_cast<double>(y - c)) * kDegreesPerRadian);
    float a = 0.0f;
    if (x > c)
        a = y < c ? kHalfTurn - t : (y == c ? kThreeQuarterTurn : kFullTurn - t);
    else if (x == c)
        a = y < c ? kHalfTurn : 0.0f;
    else
        a = y > c ? -t : (y < c ? kHalfTurn - t : kQuarterTurn);
    const float g = std::clamp(static_cast<float>(a - kGapDegrees), 0.0f, static_cast<float>(kTravelDegrees));
    const auto k = static_cast<float>(static_cast<double>(Max - Min) / kTravelDegrees);
    return static_cast<std::int64_t>(std::trunc(k * g));
}

void VirMainCont::Send_Change()
{
    chValue = std::clamp(chValue, Min, std::max(Min, Max));
    if (chValue != xValue)
        Global_Module::SendGlobalChange(kChangeValue, xIndex, Param, NRPN, chValue, true);
}

bool VirMainCont::MouseDown(std::int64_t x, std::int64_t y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    switch (CntType) {
    case kKindValueBox:
        if (y >= kLabelStripHeight)
            return false;
        DownOn = true;
        return true;
    case kKindKnob:
        DragOn = true;
        bValue = xValue;
        // A dump may have moved the knob since it last asked for a value:
        // the circular guards compare with what it shows now.
        chValue = xValue;
        return true;
    case kKindSwitch:
        if (x < kSwitchPictureWidth) {
            chValue = xValue == 0 ? 1 : 0;
            Send_Change();
        }
        return false;
    default:
        return false;
    }
}

void VirMainCont::MouseUp(std::int64_t, std::int64_t y)
{
    const bool openMenu = CntType == kKindValueBox && DownOn && y < kLabelStripHeight;
    // Cleared before the pop-up, so that a failing one cannot leave the
    // control armed for the next press.
    DragOn = false;
    DownOn = false;
    if (openMenu)
        Global_Module::SendGlobalChange(kChangeFromMenu, xIndex, Param, NRPN, Max, true);
}

void VirMainCont::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn || CntType != kKindKnob)
        return;
    const std::int64_t pixelsPerUnit = Max < kShortRangeBelow ? kShortRangePixels : 1;
    switch (Pref_Module::Pref_Control[kKnobModeEntry]) {
    case kCircularMotion:
        circularDrag(x, y);
        return;
    case kVerticalMotion:
        chValue = bValue - (y - Y_onMouseDown) / pixelsPerUnit;
        Send_Change();
        return;
    case kVerticalAndHorizontalMotion:
        chValue = bValue - (y - Y_onMouseDown) / pixelsPerUnit + (x - X_onMouseDown) / pixelsPerUnit;
        Send_Change();
        return;
    default:
        return;
    }
}

void VirMainCont::circularDrag(std::int64_t x, std::int64_t y)
{
    const std::optional<std::int64_t> turned = KnobImg_Turn(x, y, Width / 2);
    if (!turned)
        return;
    const std::int64_t f = std::clamp(*turned + Min, Min, std::max(Min, Max));
    if (f == chValue)
        return;
    // Never across the gap at the bottom from one end of the travel to the
    // other.
    const double mid = static_cast<double>(Max + Min) / 2.0;
    if (chValue == Max && static_cast<double>(f) < mid)
        return;
    if (chValue == Min && static_cast<double>(f) > mid)
        return;
    chValue = f;
    Send_Change();
}

bool VirMainCont::MouseWheel(std::int64_t delta)
{
    const std::int64_t step = Pref_Module::Pref_Control[kWheelStepEntry];
    if (delta < 0)
        chValue = xValue - step;
    else if (delta > 0)
        chValue = xValue + step;
    else
        return false;
    Send_Change();
    return false;
}
