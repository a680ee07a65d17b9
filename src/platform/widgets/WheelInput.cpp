#include "platform/widgets/WheelInput.h"

#include <QWheelEvent>

namespace WheelInput {

namespace {
int downwardSign(int frameworkDelta)
{
    return frameworkDelta > 0 ? -1 : frameworkDelta < 0 ? 1 : 0;
}
} // namespace

QPoint steps(const QWheelEvent& event)
{
    // Touch pads may report only pixels; either kind has the same sign.
    const QPoint delta = event.angleDelta().isNull() ? event.pixelDelta() : event.angleDelta();
    return { downwardSign(delta.x()), downwardSign(delta.y()) };
}

} // namespace WheelInput
