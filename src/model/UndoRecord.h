#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One remembered edit: what kind, which target, the value before it, and the
// text the Edit menu names it by. A program-write record carries its own copy
// of the overwritten program instead of a value.
struct UndoRecord {
    std::int64_t ActionType = 0;
    // A parameter index, a step 0..63, or bank * 1000 + program.
    std::int64_t Action = 0;
    // Before an undo the value from before the edit; after it, the value the
    // undo replaced, which a redo puts back.
    std::int64_t Value = 0;
    std::string Description;
    // 1024 bytes for a program write that can still be undone; empty
    // otherwise.
    std::vector<std::uint8_t> Image;
};
