#pragma once

#include "model/Hook.h"

#include <cstdint>

// The parameter controls as the parameter undo stack reaches them: the value
// a control shows, and the control's own setting of a value with sending on.
//
// This base class works on the parameter table alone: the descriptor takes
// the value (limited to its range) and the parameter-change service stores
// it in the edit buffer, shows it and sends it. The parameter controls derive
// from it when they want the undo to go through their own setting; start-up
// installs the result.
class ParameterUndoLink {
public:
    virtual ~ParameterUndoLink() = default;

    // The value control index shows.
    virtual std::int64_t value(std::int64_t index);
    // Control index takes the value and sends it; no undo record is pushed.
    virtual void setValue(std::int64_t index, std::int64_t value);

    // Pushes control index's current value on the parameter undo stack, named
    // by its caption: called before a value the user or the instrument chose
    // replaces it.
    static void set_UNDO(std::int64_t index);

    // The target in use: the one installed last, or this base class.
    static Slot<ParameterUndoLink> slot;
};
