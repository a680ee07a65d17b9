#pragma once

#include <QPoint>

class QWheelEvent;

// The editor's wheel handlers think of a positive vertical step as scrolling
// down and a positive horizontal step as scrolling right. The framework
// reports the opposite (positive = rotated away from the user), so the sign
// is converted here, once, for every handler.
namespace WheelInput {

// The direction of one wheel event: x and y each -1, 0 or 1, positive = right
// and down. The size of the movement does not matter: each event is one step.
QPoint steps(const QWheelEvent& event);

} // namespace WheelInput
