#pragma once

#include "model/ControlKind.h"

#include <cstdint>
#include <string>

// The definition of one program byte and the value shown for it: the data
// side of a parameter control. The drawn control derives from this class, so
// that each element of the parameter table stays one object; the model builds
// and reads descriptors without any drawing.
class ParameterDescriptor {
public:
    ParameterDescriptor() = default;
    virtual ~ParameterDescriptor() = default;
    ParameterDescriptor(const ParameterDescriptor&) = default;
    ParameterDescriptor& operator=(const ParameterDescriptor&) = default;

    std::int64_t xIndex = 0; // the program byte described
    std::int64_t Group = 0; // group number; 0 = hidden, on no panel
    std::string Caption;
    // The control's box inside its group panel, in pixels.
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::int64_t Min = 0; // smallest value, allowed
    std::int64_t Max = 0; // largest value, allowed
    std::int64_t CntType = 0; // control kind: a ControlKind as its number
    std::int64_t Param = 0; // value-text code
    std::int64_t NRPN = 0; // number that carries the byte to and from the instrument
    std::int64_t xValue = 0; // the value shown
    std::string xCaption; // the text of the value shown
    bool Visible = false; // false for a hidden byte without control
    std::int64_t LED_TYPE = 0; // lamp style of a two-state switch: 2 selects the arpeggiator lamp
    std::int64_t LedType = 0; // set to 1 by a definition; no behaviour depends on it
    // Sequencer step bookkeeping: 0 for the note row, 1 for velocity and slew.
    std::int64_t seq_mode = 0;
    std::int64_t seq_Note = 0;
    std::int64_t seq_index = 0; // the step, 0..63

    // Defines a byte with a control. A box of width or height below 1 is no
    // control: the descriptor is left exactly as it was. The stored top is 16
    // less than the given one (the box is given with its caption line above).
    void InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t left,
        std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max, ControlKind kind,
        std::int64_t valueTextCode, std::int64_t nrpn);

    ControlKind controlKind() const { return static_cast<ControlKind>(CntType); }

    // Defines a hidden byte: index, group, caption and range only; kind,
    // value-text code, NRPN and box keep what they had.
    void Reserved(
        std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t min, std::int64_t max);

    friend bool operator==(const ParameterDescriptor&, const ParameterDescriptor&) = default;

protected:
    // Called at the end of every InitializeMe that defined the byte; the drawn
    // control prepares its picture and drawing state here.
    virtual void prepareControl() { }
};
