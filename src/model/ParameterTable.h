#pragma once

#include "model/Hook.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterDescriptor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vozavor_DI1_Module {

// One descriptor for each byte of the program image.
inline constexpr std::size_t kDescriptorCount = InstrumentNumbers::kImageLength;
inline constexpr std::size_t kNrpnMapSize = 1025; // NRPN numbers 0..1024

// Element K describes program byte K. Built once at start-up and never replaced.
inline std::vector<std::unique_ptr<ParameterDescriptor>> ParV;

// Entry n is the program byte that a received NRPN n changes; 0 where no
// descriptor carries n. Built once at start-up from the descriptors.
inline std::array<std::int64_t, kNrpnMapSize> PAMP {};

// A blank descriptor that draws nothing, as headless code and tests use them.
std::unique_ptr<ParameterDescriptor> plainDescriptor();

// Makes each blank descriptor of the table. The controls layer connects it
// at start-up so that every element is its drawn control; unset, the table
// holds plain descriptors.
inline Hook<std::unique_ptr<ParameterDescriptor>()> descriptorFactory { "Vozavor_DI1_Module::descriptorFactory",
    Hooks::setAtStartUp, &plainDescriptor };

// Builds the global-parameter descriptors, a table of their own, at its
// place in the definitions. The global settings panel connects it; unset,
// nothing runs.
inline Hook<void()> globalParameterConstructor { "Vozavor_DI1_Module::globalParameterConstructor", Hooks::setAtStartUp,
    Hooks::doNothing };

// Start-up: creates the 1024 blank descriptors, defines them all, then builds
// the NRPN map. Creates no user-interface object.
void Load_DOZ_Parameters();

// Fills every definition into the existing descriptors, in this order: the
// received NRPN number bytes reset, group names, bytes 0..126, the sequencer
// steps and unused bytes, the global parameters, the group rectangles.
void Construct_DI1();

} // namespace Vozavor_DI1_Module
