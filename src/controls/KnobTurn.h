#pragma once

#include <cstdint>
#include <optional>

// How a drawn knob turns: the film frame a value shows and the value a drag
// asks for, the same for the program's knobs and the global settings' knobs.
namespace KnobTurn {

// The knob modes of the mouse preference.
inline constexpr std::int64_t kCircularMotion = 0;
inline constexpr std::int64_t kVerticalMotion = 1;
inline constexpr std::int64_t kVerticalAndHorizontalMotion = 2;

// The travel: 290 degrees, starting 35 degrees clockwise of straight down.
inline constexpr double kTravelDegrees = 290.0;
inline constexpr double kGapDegrees = 35.0;

// The degrees of travel a value stands at on a knob of that range (at least
// 1), each step kept in single precision as the film strips were laid out.
float travelledAt(std::int64_t value, std::int64_t min, std::int64_t range);

// The film frame of `travelled` degrees on a strip whose frames are
// `frameDegrees` apart, held to 0..lastFrame.
std::int64_t frameAt(float travelled, double frameDegrees, int lastFrame);

// The units above `min` that a press at (x, y) points at on a knob centred
// on (centre, centre); none at the centre itself.
std::optional<std::int64_t> pointedAt(
    std::int64_t x, std::int64_t y, std::int64_t centre, std::int64_t min, std::int64_t max);

// A drag from its press to where the mouse is now.
struct Drag {
    std::int64_t mode = kCircularMotion;
    std::int64_t pressX = 0;
    std::int64_t pressY = 0;
    // The value at the press and the one the drag asked for last.
    std::int64_t pressValue = 0;
    std::int64_t current = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    // Of the knob, across and down.
    std::int64_t centre = 0;
};

// The value the drag asks for at (x, y), not yet held to the range in the
// linear modes; none when it asks for nothing (the circular mode at the
// centre, on the value it has, or across the gap from one end of the travel
// to the other; an unknown mode).
std::optional<std::int64_t> dragTo(const Drag& drag, std::int64_t x, std::int64_t y);

} // namespace KnobTurn
