/*
 * Turns mouse and wheel input, in coordinates inside the control's box, into a pending value in
 * chValue and hands it to Send_Change, which records the undo step, clamps and sends; the shown
 * value changes only when the program pushes it back through setValue. MouseDown chooses by kind:
 * knobs, sliders and drag-only controls arm DragOn and keep bValue as the drag base, switches and
 * LED strips send at once, and a value box arms DownOn so that MouseUp opens its value menu.
 * MouseDrag acts only while DragOn is set, and MouseUp clears both flags.
 */
#include "controls/ZubVirCont.h"

#include "base/Pref_Module.h"
#include "controls/KnobTurn.h"
#include "model/DescriptorValues.h"
#include "sysex/ModuleNew.h"

#include <algorithm>
#include <cmath>

namespace {

// The preferences read at every event.
constexpr std::size_t kWheelStepEntry = 0;
constexpr std::size_t kKnobModeEntry = 1;

// A value box opens its menu from its drawn box, the top 18 pixels.
constexpr std::int64_t kValueBoxHeight = 18;
// A three-position switch: presses up to this far left or right of the
// centre choose a side.
constexpr double kThreeWayReach = 24.0;
// The two-zone selector's zones.
constexpr std::int64_t kLeftZoneFrom = 19;
constexpr std::int64_t kLeftZoneTo = 41;
constexpr std::int64_t kRightZoneFrom = 63;
constexpr std::int64_t kRightZoneTo = 85;
constexpr std::int64_t kZoneHeight = 15;
// Rows of the LED columns and of the two columns of the grid.
constexpr std::int64_t kArpModeRows = 5;
constexpr std::int64_t kArpOctaveRows = 3;
constexpr std::int64_t kGlideModeRows = 4;
constexpr std::int64_t kLfoShapeRows = 5;
constexpr std::int64_t kGridRows = 5;

// Read on every call, so a changed preference applies from the next event on.
std::int64_t preference(std::size_t entry)
{
    return Pref_Module::Pref_Control[entry];
}

} // namespace

bool ZubVirCont::MouseDown(std::int64_t x, std::int64_t y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    switch (controlKind()) {
    case ControlKind::ValueBox:
        if (y < kValueBoxHeight) {
            DownOn = true;
            return true;
        }
        return false;
    // Of all the kinds, only a knob and a press on a value box's drawn box return true.
    case ControlKind::Knob:
        DragOn = true;
        bValue = xValue;
        // The reference of the circular mode starts from the value shown: a
        // program set since this knob last sent must not hold it at an end.
        chValue = xValue;
        return true;
    case ControlKind::Slider:
    case ControlKind::DragOnly:
        DragOn = true;
        bValue = xValue;
        return false;
    case ControlKind::Lamp:
    case ControlKind::BareSwitch:
    case ControlKind::ToggleLamp:
    case ControlKind::SingleLed:
        // Toggles between off and on: 0 sends 1, and any other value, 2 included, sends 0.
        chValue = xValue == 0 ? 1 : 0;
        Send_Change();
        return false;
    case ControlKind::ThreeWay: {
        // With Width 60, h is 30: x from 7 to 29 picks side 1 and x from 31 to 53 picks side 2;
        // the centre pixel and the outer parts send nothing.
        const double h = static_cast<double>(Width) / 2.0;
        const auto px = static_cast<double>(x);
        if (h - kThreeWayReach < px && px < h) {
            // Pressing the side already lit sends 0; pressing a side from 0 or from the other side
            // sends that side.
            chValue = (xValue == 0 || xValue == 2) ? 1 : 0;
            Send_Change();
        } else if (h < px && px < h + kThreeWayReach) {
            chValue = (xValue == 0 || xValue == 1) ? 2 : 0;
            Send_Change();
        }
        return false;
    }
    case ControlKind::TwoZone:
        // The zones run from 20 to 40 and from 64 to 84, in the top 15 rows; they do not overlap,
        // so a press sends at most once.
        if (x > kLeftZoneFrom && x < kLeftZoneTo && y < kZoneHeight) {
            chValue = (xValue == 0 || xValue == 2) ? 1 : 0;
            Send_Change();
        }
        if (x > kRightZoneFrom && x < kRightZoneTo && y < kZoneHeight) {
            chValue = (xValue == 0 || xValue == 1) ? 2 : 0;
            Send_Change();
        }
        return false;
    case ControlKind::ArpModeStrip:
        SwitchStripLedGesture(y, kArpModeRows);
        return false;
    case ControlKind::ArpOctaveStrip:
        SwitchStripLedGesture(y, kArpOctaveRows);
        return false;
    case ControlKind::GlideModeStrip:
        SwitchStripLedGesture(y, kGlideModeRows);
        return false;
    case ControlKind::LfoShapeStrip:
        SwitchStripLedGesture(y, kLfoShapeRows);
        return false;
    case ControlKind::TimeSignatureGrid:
        SwitchStripLedGesture_10(x, y);
        return false;
    default:
        return false;
    }
}

void ZubVirCont::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn) {
        return;
    }
    if (controlKind() == ControlKind::Slider) {
        // A slider sends on every drag event; Send_Change drops a value equal to the one shown.
        chValue = GetValueV(y);
        Send_Change();
        return;
    }
    if (controlKind() != ControlKind::Knob) {
        return;
    }
    // The drag carries the knob-mode preference, the press point, bValue as the linear base,
    // chValue as the circular mode's reference, the range and Width / 2 as the centre; when dragTo
    // gives no value, nothing is sent.
    const KnobTurn::Drag drag { preference(kKnobModeEntry), X_onMouseDown, Y_onMouseDown, bValue, chValue, Min, Max,
        Width / 2 };
    if (const std::optional<std::int64_t> value = KnobTurn::dragTo(drag, x, y)) {
        chValue = *value;
        Send_Change();
    }
}

void ZubVirCont::MouseUp(std::int64_t, std::int64_t y)
{
    // The menu opens only when both the press and the release fall in the value box's top 18
    // pixels.
    const bool openMenu = controlKind() == ControlKind::ValueBox && DownOn && y < kValueBoxHeight;
    // Cleared before the menu, so that a failing menu cannot leave the
    // control armed for the next press.
    DragOn = false;
    DownOn = false;
    if (openMenu) {
        CallType = kCallValueMenu;
        // Asks for the value menu rather than sending a value; Max goes in the value field.
        ModuleNew::SendParamChange(ModuleNew::kAskForValue, xIndex, Param, NRPN, Max, true);
    }
}

bool ZubVirCont::MouseWheel(std::int64_t delta)
{
    // Only the sign counts, and a zero delta does nothing; a step past an end is clamped to it and
    // is dropped when that end is the value shown.
    if (delta < 0) {
        chValue = xValue - preference(kWheelStepEntry);
        Send_Change();
    } else if (delta > 0) {
        chValue = xValue + preference(kWheelStepEntry);
        Send_Change();
    }
    return false;
}

void ZubVirCont::MouseEnter()
{
    CallType = kCallEntered;
}

void ZubVirCont::MouseExit()
{
    CallType = kCallLeft;
}

std::optional<std::int64_t> ZubVirCont::KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t centre) const
{
    return KnobTurn::pointedAt(x, y, centre, Min, Max);
}

void ZubVirCont::SwitchStripLedGesture(std::int64_t y, std::int64_t rows)
{
    if (rows <= 0) {
        return;
    }
    // Rows are Height / rows high: with Height 80 and 5 rows they are 16 px, so y 37 gives 2.3,
    // truncated to row 2.
    const auto rowHeight = static_cast<float>(static_cast<double>(Height) / static_cast<double>(rows));
    if (rowHeight <= 0.0f) {
        return;
    }
    // The row number is clamped to the range, so a press below the last row picks the last row.
    const auto v = static_cast<std::int64_t>(static_cast<float>(y) / rowHeight);
    chValue = Vozavor_DI1_Module::clampToRange(*this, v);
    Send_Change();
}

void ZubVirCont::SwitchStripLedGesture_10(std::int64_t x, std::int64_t y)
{
    const auto rowHeight = static_cast<float>(static_cast<double>(Height) / static_cast<double>(kGridRows));
    if (rowHeight <= 0.0f) {
        return;
    }
    // The left half gives rows 0 to 4 and the right half 5 to 9: with Height 80 and Width 100,
    // (70, 20) gives 1 + 5 = 6.
    auto v = static_cast<std::int64_t>(static_cast<float>(y) / rowHeight);
    if (static_cast<double>(x) > static_cast<double>(Width) / 2.0) {
        v += kGridRows;
    }
    chValue = Vozavor_DI1_Module::clampToRange(*this, v);
    Send_Change();
}
