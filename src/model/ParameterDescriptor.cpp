/*
 * Fills one descriptor from a definition row. InitializeMe handles a byte with a control and ends
 * by calling the virtual prepareControl; Reserved handles a hidden byte.
 */
#include "model/ParameterDescriptor.h"

namespace {

// Boxes are given with the caption line above the control.
constexpr std::int64_t kCaptionLineHeight = 16;

} // namespace

void ParameterDescriptor::InitializeMe(std::int64_t index, std::int64_t group, const std::string& caption,
    std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, std::int64_t min, std::int64_t max,
    ControlKind kind, std::int64_t valueTextCode, std::int64_t nrpn)
{
    // Returns before touching any field, so Visible and every earlier setting stay as they were.
    if (width < 1 || height < 1) {
        return;
    }
    Visible = true;
    Group = group;
    NRPN = nrpn;
    Width = width;
    Height = height;
    Left = left;
    // The stored top marks where the control itself begins.
    Top = top - kCaptionLineHeight;
    xIndex = index;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = static_cast<std::int64_t>(kind);
    Param = valueTextCode;
    xValue = 0;
    // Only InitializeMe sets this; Reserved leaves it unchanged.
    LedType = 1;
    prepareControl();
}

void ParameterDescriptor::Reserved(
    std::int64_t index, std::int64_t group, const std::string& caption, std::int64_t min, std::int64_t max)
{
    xIndex = index;
    Caption = caption;
    Visible = false;
    Group = group;
    Min = min;
    Max = max;
    xValue = 0;
}
