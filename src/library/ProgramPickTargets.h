#pragma once

#include "model/Hook.h"

#include <cstdint>

// Where the "Select Program" window delivers a pick: the owners of the
// targets are connected at start-up, and each hook must be set. A pick for a
// target that is not connected raises and ends the handler, as a missing
// window would.
namespace ProgramPickTargets {

// Mode 1: quick program slot 0..12 of the global settings page takes the
// bank and program and sends them.
inline Hook<void(std::int64_t slot, std::int64_t bank, std::int64_t program)> quickProgram {
    "ProgramPickTargets::quickProgram", Hooks::mustBeSet
};

// Mode 2: source selector 0..19 of the patch maker takes the bank and
// program (and raises its Changed on the patch maker).
inline Hook<void(std::int64_t selector, std::int64_t bank, std::int64_t program)> patchMakerSource {
    "ProgramPickTargets::patchMakerSource", Hooks::mustBeSet
};

} // namespace ProgramPickTargets
