/*
 * An undo re-applies the value through the byte's control with sending on; an element without a
 * control falls back to the base link.
 */
#include "controls/ParameterControlUndoTarget.h"

#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"

void ParameterControlUndoTarget::setValue(std::int64_t index, std::int64_t value)
{
    if (ZubVirCont* control = ParameterControls::controlAt(index)) {
        control->setValue(value, true);
        return;
    }
    ParameterUndoLink::setValue(index, value);
}
