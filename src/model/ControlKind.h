#pragma once

#include <cstdint>

// How a parameter is shown and edited: the kind a definition row gives its
// descriptor. Descriptors store it as its number (CntType), so the numbers
// are fixed: a kind is added with a number of its own, never renumbered.
enum class ControlKind : std::int64_t {
    DataOnly = -1, // stored and sent, never drawn
    ValueBox = 0,
    // An on/off control: the voice page draws it as a lamp, the global
    // settings page as a switch.
    Lamp = 1,
    Knob = 3,
    Slider = 4,
    BareSwitch = 5,
    DragOnly = 9,
    TwoZone = 11,
    SmallValueBox = 12,
    ToggleLamp = 101,
    ThreeWay = 102,
    SingleLed = 103,
    // The LED strips: one lit LED of a column, or of the grid's two.
    ArpModeStrip = 305,
    ArpOctaveStrip = 306,
    GlideModeStrip = 307,
    LfoShapeStrip = 308,
    TimeSignatureGrid = 309,
};

constexpr bool isLedStrip(ControlKind kind)
{
    return kind >= ControlKind::ArpModeStrip && kind <= ControlKind::TimeSignatureGrid;
}
