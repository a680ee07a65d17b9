/*
 * Puts a stored value on the byte's control with sending off; elements without a control are
 * skipped.
 */
#include "controls/ParameterControlSurface.h"

#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"

void ParameterControlSurface::showParameterValue(std::int64_t index, std::int64_t value)
{
    if (ZubVirCont* control = ParameterControls::controlAt(index)) {
        control->setValue(value, false);
    }
}
