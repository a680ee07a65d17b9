/*
 * Holds the value and mouse logic of one global parameter control. InitializeMe stores the
 * definition. setValue is the only path that changes the shown value xValue. Mouse and wheel input
 * instead build a candidate chValue and pass it through Send_Change to
 * Global_Module::SendGlobalChange. Between MouseDown, MouseDrag and MouseUp, the press point,
 * DragOn, DownOn and bValue carry the gesture's state.
 */
#include "globals/VirMainCont.h"

#include "base/Pref_Module.h"
#include "controls/KnobTurn.h"
#include "globals/GlobalValueTexts.h"
#include "globals/Global_Module.h"

#include <algorithm>
#include <cmath>

namespace {

// Entries of Pref_Module::Pref_Control: 0 is the wheel step, 1 is the knob drag mode.
constexpr std::size_t kWheelStepEntry = 0;
constexpr std::size_t kKnobModeEntry = 1;

} // namespace

void VirMainCont::InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
    std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, ControlKind kind,
    std::int64_t format, std::int64_t nrpn)
{
    // Returning here leaves Visible false and ImageX null, so Paint and GetImage then do nothing.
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
    // For example, the Coarse row's top of 60 becomes 44.
    Top = top - kTopAbove;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = static_cast<std::int64_t>(kind);
    Param = format;
    xValue = 0;
    mLeft = static_cast<float>(Left);
    mTop = static_cast<float>(Top);
    mWidth = static_cast<float>(Width);
    mHeight = static_cast<float>(Height);
    if (kind == ControlKind::Knob) {
        KnobIndex = 0;
        // Fine, for example, runs 0..100 and gets a Range of 100.
        Range = Max - Min;
    }
}

void VirMainCont::setValue(std::int64_t value, bool send)
{
    // Using std::max(Min, Max) as the upper bound keeps std::clamp's bounds ordered even if Max is
    // below Min.
    xValue = std::clamp(value, Min, std::max(Min, Max));
    // The text tells the value as it came, even where the control cannot
    // show it.
    xCaption = Global_Module::MainValDes(Param, value);
    // The knob's frame follows the clamped value, not the one passed.
    if (controlKind() == ControlKind::Knob)
        KnobIndex = GetValueK(xValue);
    if (controlKind() != ControlKind::DataOnly)
        Paint();
    // With send, the value goes to the store as it was passed, not clamped.
    if (send)
        Global_Module::SendGlobalChange(kChangeValue, xIndex, Param, NRPN, value, true);
}

std::int64_t VirMainCont::GetValueK(std::int64_t value) const
{
    // No range (Min equal to Max, or a kind that is not a knob) gives frame 0.
    if (Range == 0)
        return 0;
    return KnobTurn::frameAt(KnobTurn::travelledAt(value, Min, Range), KnobTurn::kFilmFrameDegrees, kLastKnobFrame);
}

std::optional<std::int64_t> VirMainCont::KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t c) const
{
    return KnobTurn::pointedAt(x, y, c, Min, Max);
}

void VirMainCont::Send_Change()
{
    chValue = std::clamp(chValue, Min, std::max(Min, Max));
    // Nothing is sent when the clamped candidate equals what is shown; for example, a wheel step
    // down at Min sends nothing.
    if (chValue != xValue)
        Global_Module::SendGlobalChange(kChangeValue, xIndex, Param, NRPN, chValue, true);
}

bool VirMainCont::MouseDown(std::int64_t x, std::int64_t y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    switch (controlKind()) {
    case ControlKind::ValueBox:
        // Presses below the label strip are not taken, so no pop-up can follow.
        if (y >= kLabelStripHeight)
            return false;
        DownOn = true;
        return true;
    case ControlKind::Knob:
        DragOn = true;
        // The value at the press is the base that the drag counts from.
        bValue = xValue;
        // A dump may have moved the knob since it last asked for a value:
        // the circular guards compare with what it shows now.
        chValue = xValue;
        return true;
    case ControlKind::Lamp: // a switch on this page
        // Only presses on the picture toggle: 0 becomes 1 and any other value becomes 0. The
        // change is sent at once, and the drag is not wanted.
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
    // This is decided before the flags are cleared below, because it needs DownOn.
    const bool openMenu = controlKind() == ControlKind::ValueBox && DownOn && y < kLabelStripHeight;
    // Cleared before the pop-up, so that a failing one cannot leave the
    // control armed for the next press.
    DragOn = false;
    DownOn = false;
    // A pop-up request passes Max as its value, together with kChangeFromMenu.
    if (openMenu)
        Global_Module::SendGlobalChange(kChangeFromMenu, xIndex, Param, NRPN, Max, true);
}

void VirMainCont::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn || controlKind() != ControlKind::Knob)
        return;
    // The drag is described by the preferred mode, the press point, the value at the press, the
    // current candidate, the range, and half the width as the knob's centre.
    const KnobTurn::Drag drag { Pref_Module::Pref_Control[kKnobModeEntry], X_onMouseDown, Y_onMouseDown, bValue,
        chValue, Min, Max, Width / 2 };
    if (const std::optional<std::int64_t> value = KnobTurn::dragTo(drag, x, y)) {
        chValue = *value;
        Send_Change();
    }
}

bool VirMainCont::MouseWheel(std::int64_t delta)
{
    // Example: a step of 1 with a negative delta at value 5 asks for 4.
    const std::int64_t step = Pref_Module::Pref_Control[kWheelStepEntry];
    if (delta < 0)
        chValue = xValue - step;
    else if (delta > 0)
        chValue = xValue + step;
    else
        return false;
    Send_Change();
    // The wheel is reported as not taken even when a change was sent.
    return false;
}
