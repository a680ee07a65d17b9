#pragma once

#include "model/EditorSurfaceLink.h"

// The editor surface as far as the parameter controls reach: when the
// program has stored a value, the control of that byte shows it (its effect
// captions follow, its face is drawn afresh). The editor's own surface
// derives from this one and adds its panels.
class ParameterControlSurface : public EditorSurfaceLink {
public:
    void showParameterValue(std::int64_t index, std::int64_t value) override;
};
