#pragma once

#include "model/ParameterUndoLink.h"

// The parameter undo stack re-applies a value through the control itself,
// as a setting with sending on, so that the effect captions follow an undo
// as they follow a click.
class ParameterControlUndoTarget : public ParameterUndoLink {
public:
    void setValue(std::int64_t index, std::int64_t value) override;
};
