#pragma once

#include "model/ParameterDescriptor.h"

#include <cstdint>

// The data side of showing one value on a parameter's control: what the
// descriptor holds once a value has been given to it, before any drawing.
namespace Vozavor_DI1_Module {

// Descriptor index of the parameter table; raises MissingObjectError before
// the table is built and std::out_of_range for an index outside 0..1023.
ParameterDescriptor& descriptorAt(std::int64_t index);

// The value limited to the descriptor's range. Every single value that
// enters the program image passes here, so no byte ever holds a value its
// parameter cannot take.
std::int64_t clampToRange(const ParameterDescriptor& descriptor, std::int64_t value);

// The descriptor holds the value, limited to its range, and the text of the
// value as given.
void holdValue(ParameterDescriptor& descriptor, std::int64_t value);

} // namespace Vozavor_DI1_Module
