/*
 * Converts between a knob's value and its angle, counted clockwise from straight down. travelledAt
 * and frameAt pick the film frame a value shows, and pointedAt and dragTo turn the mouse back into
 * a value. The functions share no state; dragTo reads the Drag's current value to refuse repeats
 * and jumps across the gap.
 */
#include "controls/KnobTurn.h"

#include <algorithm>
#include <cmath>

namespace KnobTurn {

namespace {

constexpr double kDegreesPerRadian = 57.295828;
constexpr float kQuarterTurn = 90.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kThreeQuarterTurn = 270.0f;
constexpr float kFullTurn = 360.0f;

// Linear drags move one unit per pixel, or per 15 pixels on short ranges.
constexpr std::int64_t kShortRangeBelow = 15;
constexpr std::int64_t kShortRangePixelsPerUnit = 15;

} // namespace

// Measures down from the top end of the travel in whole steps: value 5 with min 0 and range 10
// gives a step of 29 degrees and 290 - 5 * 29 = 145.
float travelledAt(std::int64_t value, std::int64_t min, std::int64_t range)
{
    const auto step = static_cast<float>(kTravelDegrees / static_cast<double>(range));
    return static_cast<float>(kTravelDegrees - static_cast<double>(range - (value - min)) * static_cast<double>(step));
}

std::int64_t frameAt(float travelled, double frameDegrees, int lastFrame)
{
    // The cast truncates, so 145 degrees at 4.8 per frame is 30.2, which gives frame 30.
    const auto frame = static_cast<float>(static_cast<double>(travelled) / frameDegrees);
    return static_cast<std::int64_t>(std::clamp(frame, 0.0f, static_cast<float>(lastFrame)));
}

std::optional<std::int64_t> pointedAt(
    std::int64_t x, std::int64_t y, std::int64_t centre, std::int64_t min, std::int64_t max)
{
    if (x == centre && y == centre)
        return std::nullopt;
    // Angles in degrees, clockwise on the screen from straight down (y grows
    // downward), kept in single precision after every step.
    float t = 0.0f;
    if (y != centre)
        t = static_cast<float>(
            std::atan(static_cast<double>(x - centre) / static_cast<double>(y - centre)) * kDegreesPerRadian);
    float a = 0.0f;
    // Turns the arctangent into a full-circle angle by quadrant: a press left of centre on its
    // level is 90, straight up is 180, and up-right gives t = -45 and 180 + 45 = 225.
    if (x > centre)
        a = y < centre ? kHalfTurn - t : (y == centre ? kThreeQuarterTurn : kFullTurn - t);
    else if (x == centre)
        a = y < centre ? kHalfTurn : 0.0f;
    else
        a = y > centre ? -t : (y < centre ? kHalfTurn - t : kQuarterTurn);
    // A press in the bottom gap is held to either end, so the result stays within 0 .. max - min.
    const float travelled
        = std::clamp(static_cast<float>(a - static_cast<float>(kGapDegrees)), 0.0f, static_cast<float>(kTravelDegrees));
    const auto unitsPerDegree = static_cast<float>(static_cast<double>(max - min) / kTravelDegrees);
    return static_cast<std::int64_t>(std::trunc(unitsPerDegree * travelled));
}

std::optional<std::int64_t> dragTo(const Drag& drag, std::int64_t x, std::int64_t y)
{
    // Ranges with max below 15 take 15 pixels per unit.
    const std::int64_t pixelsPerUnit = drag.max < kShortRangeBelow ? kShortRangePixelsPerUnit : 1;
    switch (drag.mode) {
    case kCircularMotion: {
        const std::optional<std::int64_t> turned = pointedAt(x, y, drag.centre, drag.min, drag.max);
        if (!turned)
            return std::nullopt;
        const std::int64_t f = std::clamp(*turned + drag.min, drag.min, std::max(drag.min, drag.max));
        if (f == drag.current)
            return std::nullopt;
        // Never across the gap at the bottom from one end of the travel to
        // the other.
        const double mid = static_cast<double>(drag.max + drag.min) / 2.0;
        // At max, anything below the middle is refused, and at min anything above it, so the
        // pointer cannot swing across the gap.
        if (drag.current == drag.max && static_cast<double>(f) < mid)
            return std::nullopt;
        if (drag.current == drag.min && static_cast<double>(f) > mid)
            return std::nullopt;
        return f;
    }
    case kVerticalMotion:
        // Up raises the value: with pressValue 10 and the press at y 100, y 70 asks for 40. The
        // division truncates toward zero.
        return drag.pressValue - (y - drag.pressY) / pixelsPerUnit;
    case kVerticalAndHorizontalMotion:
        return drag.pressValue - (y - drag.pressY) / pixelsPerUnit + (x - drag.pressX) / pixelsPerUnit;
    default:
        return std::nullopt;
    }
}

} // namespace KnobTurn
